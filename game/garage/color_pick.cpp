/*
 * Binds the child buttons of a swatch list to a handler that copies the tapped swatch's colour and
 * name to two targets. A button is bound to its child position and the handler looks the child up
 * again by that position, so children must keep their order after start. Either target may be
 * absent; the other is still updated.
 */
#include "game/garage/color_pick.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "game/menu_kit/menu_objects.hpp"

namespace ringway {

void ColorPick::describe(rw::TypeBuilder<ColorPick>& type) {
  // The cast selects the int overload; the bare name would be ambiguous.
  type.op("ColorSelected", static_cast<void (ColorPick::*)(int)>(&ColorPick::ColorSelected));
}

void ColorPick::start() {
  const auto& children = gameObject().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    if (rw::GameObject* child = children[i].get()) {
      if (auto* button = child->getComponent<rw::ui::Button>()) {
        // Captures a handle instead of `this`, so a click arriving after the component is gone
        // does nothing.
        button->onClick.add([self = handleAs<ColorPick>(), index] {
          if (ColorPick* pick = self.get()) {
            pick->ColorSelected(index);
          }
        });
      }
    }
    engine().log().info("Index i " + std::to_string(index));
  }
}

void ColorPick::ColorSelected(int c) {
  engine().log().info("Color Selected Index " + std::to_string(c));
  const auto& children = gameObject().children();
  const auto at = indexIn(children.size(), c);
  rw::GameObject* swatch = at ? children[*at].get() : nullptr;
  if (swatch == nullptr) {
    return;
  }
  if (const auto* image = swatch->getComponent<rw::ui::Image>()) {
    if (rw::ui::Image* wall = Wall.get()) {
      wall->color = image->color;
    }
  }
  if (rw::ui::Text* name = Name.get()) {
    name->text = swatch->name();
  }
}

void ColorPick::ColorSelected() {
  engine().log().info("Color Selected");
}

}  // namespace ringway
