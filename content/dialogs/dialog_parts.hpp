#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "content/widgets.hpp"
#include "engine/core/scene.hpp"

namespace ringway::content::dialogs {

/// Dialogs draw above every screen of the scenes they open in.
inline constexpr int DialogSortingOrder = 40;

/// A dialog's root: a canvas of its own over the whole screen, holding a dimmed backdrop and a
/// centred frame of `frameSize`. Returns the frame, where the texts and buttons go.
rw::GameObject& dialogFrame(rw::Scene& scene, rw::GameObject* parent, const std::string& name,
                            glm::vec2 frameSize);

/// A text of the frame, centred at `position` from the frame's centre.
rw::ui::Text& dialogText(rw::GameObject& frame, const std::string& name, const std::string& text,
                         glm::vec2 position, glm::vec2 size, float fontSize = 24.0F);

inline constexpr glm::vec2 DialogButtonSize{220.0F, 56.0F};

/// A button of the frame whose click calls `Type.operation` on the dialog's root, as scene
/// data binds it.
rw::ui::Button& dialogButton(rw::GameObject& frame, const std::string& name, const std::string& caption,
                             glm::vec2 position, std::string_view handlerType, const std::string& operation,
                             glm::vec2 size = DialogButtonSize);

}  // namespace ringway::content::dialogs
