/*
 * Runs the mode cards: picking an open one stores its index, and a locked one goes through a
 * purchase dialog. `ModeIndex` links the steps, since `SelectModeNum` sets it and `SelectMode`,
 * `PurchaseHandler` and `YesClick` all act on the card it names. The lock state and price live in
 * each card's `LockController`, and the coin balance in the preferences.
 */
#include "game/menus/mode_selection_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void ModeSelectionController::describe(rw::TypeBuilder<ModeSelectionController>& type) {
  type.op("HoverController", &ModeSelectionController::HoverController)
      .op("UnlockModesAutomatically", &ModeSelectionController::UnlockModesAutomatically)
      .op("SelectModeNum", &ModeSelectionController::SelectModeNum)
      .op("SelectMode", &ModeSelectionController::SelectMode)
      .op("PurchaseHandler", &ModeSelectionController::PurchaseHandler)
      .op("YesClick", &ModeSelectionController::YesClick)
      .op("NoClick", &ModeSelectionController::NoClick)
      .op("OkClick", &ModeSelectionController::OkClick);
}

void ModeSelectionController::start() {
  HoverController(engine().prefs().getInt(keys::SelectedLevel));
  // Taken before the automatic purchases, so it can be higher than the balance they leave;
  // `PurchaseHandler` reads it again before comparing.
  totalCoinsCount = engine().prefs().getInt(keys::TotalCoins);
  UnlockModesAutomatically();
}

// Three cases end in null: an index outside `Modes`, an empty handle and a card without a lock.
// Each is logged here, so callers just stop.
LockController* ModeSelectionController::lockOf(int index) {
  const auto at = indexIn(Modes.size(), index);
  rw::GameObject* card = at ? Modes[*at].get() : nullptr;
  LockController* lock = card != nullptr ? card->getComponent<LockController>() : nullptr;
  if (lock == nullptr) {
    engine().log().error("There is no mode card " + std::to_string(index) + " with a lock");
  }
  return lock;
}

// Lights the card whose index equals `mode` and clears the others, so a `mode` that matches no
// card leaves none lit.
void ModeSelectionController::HoverController(int mode) {
  for (std::size_t i = 0; i < Modes.size(); ++i) {
    if (rw::GameObject* card = Modes[i].get()) {
      if (const auto* lock = card->getComponent<LockController>()) {
        setActive(lock->Hover, static_cast<int>(i) == mode);
      }
    }
  }
}

// Cards are tried in display order, so earlier ones have first claim on the coins. With 500 coins
// and locked cards at 300 and 400, the first is bought; if that leaves 200, the second stays
// locked.
void ModeSelectionController::UnlockModesAutomatically() {
  for (const auto& handle : Modes) {
    rw::GameObject* card = handle.get();
    LockController* lock = card != nullptr ? card->getComponent<LockController>() : nullptr;
    // The balance is read afresh for every card: an earlier purchase may leave too little for a
    // later one.
    if (lock != nullptr && lock->islocked && engine().prefs().getInt(keys::TotalCoins) >= lock->price) {
      lock->Purchase();
    }
  }
  // A purchase lowers the balance every card's label counts towards: show them all afresh.
  for (const auto& handle : Modes) {
    rw::GameObject* card = handle.get();
    if (LockController* lock = card != nullptr ? card->getComponent<LockController>() : nullptr) {
      lock->PriceDisplay();
    }
  }
}

// The index is kept even when the card turns out to be locked, which is what lets the purchase
// dialog work on the card just pressed.
void ModeSelectionController::SelectModeNum(int i) {
  ModeIndex = i;
  SelectMode();
}

void ModeSelectionController::SelectMode() {
  const LockController* lock = lockOf(ModeIndex);
  if (lock == nullptr) {
    return;
  }
  if (lock->islocked) {
    engine().log().error("Mode " + std::to_string(ModeIndex) + " is locked");
    return;
  }
  // Reached only for an open card, so a locked mode never replaces the stored choice or the
  // highlight.
  engine().prefs().setInt(keys::SelectedLevel, ModeIndex);
  engine().log().info("SelectedLevel " + std::to_string(engine().prefs().getInt(keys::SelectedLevel)));
  HoverController(ModeIndex);
}

void ModeSelectionController::PurchaseHandler() {
  totalCoinsCount = engine().prefs().getInt(keys::TotalCoins);
  const LockController* lock = lockOf(ModeIndex);
  if (lock == nullptr) {
    return;
  }
  // A balance equal to the price is enough: at a price of 300, 300 coins open the purchase dialog
  // and 299 the other one.
  setActive(totalCoinsCount < lock->price ? NotCoinsDialog : PurchaseDialog, true);
}

// Buys whichever card `ModeIndex` names at this moment, so the index must not change while the
// dialog is open. The mode is not selected by the purchase; that takes another `SelectMode`.
void ModeSelectionController::YesClick() {
  setActive(PurchaseDialog, false);
  if (LockController* lock = lockOf(ModeIndex)) {
    lock->Purchase();
  }
}

void ModeSelectionController::NoClick() {
  setActive(PurchaseDialog, false);
}

void ModeSelectionController::OkClick() {
  setActive(NotCoinsDialog, false);
}

}  // namespace ringway
