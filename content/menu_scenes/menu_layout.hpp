#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/widgets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/value.hpp"

namespace ringway::content::menu {

// Anchors inside a parent rectangle (0..1 from the bottom-left).
inline constexpr glm::vec2 Centre{0.5F, 0.5F};
inline constexpr glm::vec2 Top{0.5F, 1.0F};
inline constexpr glm::vec2 Bottom{0.5F, 0.0F};
inline constexpr glm::vec2 TopLeft{0.0F, 1.0F};
inline constexpr glm::vec2 TopRight{1.0F, 1.0F};
inline constexpr glm::vec2 BottomLeft{0.0F, 0.0F};
inline constexpr glm::vec2 BottomRight{1.0F, 0.0F};
inline constexpr glm::vec2 Left{0.0F, 0.5F};
inline constexpr glm::vec2 Right{1.0F, 0.5F};

inline constexpr glm::vec2 ButtonSize{220.0F, 56.0F};
inline constexpr glm::vec2 SmallButton{150.0F, 48.0F};

/// A full-screen panel with a background, shown or hidden from the start.
rw::GameObject& screenPanel(rw::GameObject& parent, const std::string& name, bool active);
/// A placed box with a background (a dialog frame, a bar).
rw::GameObject& box(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, bool active = true);
/// A placed container without a background.
rw::GameObject& area(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, bool active = true);
rw::ui::Button& buttonAt(rw::GameObject& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size = ButtonSize);
rw::ui::Text& labelAt(rw::GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {320.0F, 40.0F});
rw::ui::Image& imageAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
rw::ui::Slider& barAt(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position);

/// A highlight (a selection mark, today's glow) tinted so that it stands out.
rw::ui::Image& highlightAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

/// Binds `Type.operation` of `target`'s component to the button's click, as scene data does.
template <class T>
void bindClick(rw::ui::Button& button, const T& target, const std::string& operation,
               const std::vector<rw::Value>& args = {}) {
  button.onClick.addCall(target.gameObject().handle(), std::string(T::TypeName), operation, args);
}
/// Shows (or hides) `objects` when the button is clicked.
void showOnClick(rw::ui::Button& button, const std::vector<rw::ObjectHandle>& objects, bool active);

template <class T>
[[nodiscard]] rw::Handle<T> handleOf(T& component) {
  return component.template handleAs<T>();
}
[[nodiscard]] inline rw::Handle<rw::ui::Text> textOf(rw::ui::Text& text) {
  return handleOf(text);
}

}  // namespace ringway::content::menu
