#pragma once

#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway::content {

/// Small builders shared by the scene builders, so every screen assembles its widgets alike.
rw::GameObject& canvas(rw::Scene& scene, const std::string& name = "Canvas");
rw::ui::Text& label(rw::GameObject& parent, const std::string& name, const std::string& text);
rw::ui::Image& image(rw::GameObject& parent, const std::string& name, const std::string& sprite);
rw::ui::UIGroup& group(rw::GameObject& object, float alpha);
rw::ui::Button& button(rw::GameObject& parent, const std::string& name, const std::string& caption);

}  // namespace ringway::content
