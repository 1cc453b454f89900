/*
 * Polls the toggle found at start each frame and switches two objects oppositely; without a
 * toggle, update leaves both as they are.
 */
#include "game/menus/togle_handler.hpp"

#include "engine/core/game_object.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"

namespace ringway {

void TogleHandler::start() {
  Tog = gameObject().getHandle<rw::ui::Toggle>();
}

void TogleHandler::update() {
  const rw::ui::Toggle* toggle = Tog.get();
  if (toggle == nullptr) {
    return;
  }
  setActive(OnOn, toggle->isOn());
  setActive(OnOff, !toggle->isOn());
}

}  // namespace ringway
