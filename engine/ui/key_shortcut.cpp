/*
 * Clicks the button on its own object in the frame the key goes down, unless a modal group is in
 * front and the button lies outside it.
 */
#include "engine/ui/key_shortcut.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {
namespace {

/// Whether `object` is `ancestor` or lies under it.
bool within(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent().get()) {
    if (o == &ancestor) {
      return true;
    }
  }
  return false;
}

}  // namespace

void KeyShortcut::update() {
  if (!engine().input().keyDown(key)) {
    return;
  }
  auto* button = gameObject().getComponent<Button>();
  if (button == nullptr) {
    return;
  }
  // Without an interface system there is no list of modals, and the key clicks the button
  // directly.
  if (auto* system = engine().system<InterfaceSystem>()) {
    const std::vector<Handle<UIGroup>> modals = system->modalsFrontToBack();
    if (!modals.empty()) {
      const UIGroup* front = modals.front().get();
      // The walk starts at the button's own object, so a button on the group's object itself
      // counts as inside.
      if (front == nullptr || !within(gameObject(), front->gameObject())) {
        return;
      }
    }
  }
  button->click();
}

}  // namespace rw::ui
