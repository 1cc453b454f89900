/*
 * Opens or locks one level button. Both registered operations go through setOpen, which sets the
 * tappable state and the padlock together so that they cannot drift apart.
 */
#include "game/menus/level_selection_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"

namespace ringway {

void LevelSelectionButton::describe(rw::TypeBuilder<LevelSelectionButton>& type) {
  type.op("LockButton", &LevelSelectionButton::LockButton)
      .op("UnlockButton", &LevelSelectionButton::UnlockButton);
}

void LevelSelectionButton::LockButton() {
  setOpen(false);
}

void LevelSelectionButton::UnlockButton() {
  setOpen(true);
}

// Button and Toggle are looked up separately because the object may carry either; with neither,
// only the padlock changes.
void LevelSelectionButton::setOpen(bool open) {
  if (auto* button = gameObject().getComponent<rw::ui::Button>()) {
    button->interactable = open;
  }
  if (auto* toggle = gameObject().getComponent<rw::ui::Toggle>()) {
    toggle->interactable = open;
  }
  setActive(Lock, !open);
}

}  // namespace ringway
