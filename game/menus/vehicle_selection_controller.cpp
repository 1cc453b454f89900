/*
 * Steps through a list of vehicles, showing the one at VehicleIndex with its bars and either a buy
 * or a play button. The arrow handlers move VehicleIndex, and VehicleDisplay then redraws
 * everything that depends on it. Buying runs from PurchaseHandler, which checks the balance and
 * opens a dialog, to YesClick, which completes the purchase. The choice is passed on through
 * chooseVehicle, while the two lineup overrides take in changes made elsewhere. The coin balance
 * is cached on each update for the purchase check.
 */
#include "game/menus/vehicle_selection_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/dialogs/message_dialog.hpp"
#include "game/garage/vehicle_upgrades.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_choice.hpp"
#include "game/menu_kit/vehicle_ownership.hpp"
#include "game/menu_kit/vehicle_specifications.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void VehicleSelectionController::describe(rw::TypeBuilder<VehicleSelectionController>& type) {
  type.op("VehicleDisplay", &VehicleSelectionController::VehicleDisplay)
      .op("Nextclick", &VehicleSelectionController::Nextclick)
      .op("PrevClick", &VehicleSelectionController::PrevClick)
      .op("PurchaseHandler", &VehicleSelectionController::PurchaseHandler)
      .op("YesClick", &VehicleSelectionController::YesClick)
      .op("NoClick", &VehicleSelectionController::NoClick)
      .op("OkClick", &VehicleSelectionController::OkClick)
      .op("BackToVehicleSelection", &VehicleSelectionController::BackToVehicleSelection)
      .op("PlayClick", &VehicleSelectionController::PlayClick)
      .op("Play2Click", &VehicleSelectionController::Play2Click)
      .op("BackClick", &VehicleSelectionController::BackClick)
      .op("NextClick", &VehicleSelectionController::NextClick);
}

void VehicleSelectionController::start() {
  // A stored vehicle that this panel does not have (the list got shorter) shows the first one.
  VehicleIndex = indexOrFirst(engine().log(), "SelectedVehicleNum", Vehicles.size(),
                              engine().prefs().getInt(keys::SelectedVehicleNum));
  showBalance();
  // Needs VehicleIndex settled first, because it decides which vehicle is activated.
  VehicleDisplay();
}

void VehicleSelectionController::update() {
  showBalance();
}

void VehicleSelectionController::showBalance() {
  // The field is refreshed even when no text is set, since PurchaseHandler compares prices with it
  // rather than with the store.
  totalCoinsCount = engine().prefs().getInt(keys::TotalCoins);
  if (rw::ui::Text* text = TotalCoins.get()) {
    text->text = std::to_string(totalCoinsCount);
  }
}

// Gives null for an index outside the list, an empty handle or a vehicle without a lock, so
// callers need a single null test.
LockController* VehicleSelectionController::lockOf(int i) const {
  const auto at = indexIn(Vehicles.size(), i);
  rw::GameObject* vehicle = at ? Vehicles[*at].get() : nullptr;
  return vehicle != nullptr ? vehicle->getComponent<LockController>() : nullptr;
}

void VehicleSelectionController::followChosenVehicle(int vehicle) {
  // An unchanged index causes no redraw, and one outside the list is ignored, which keeps
  // VehicleIndex valid for this panel's own list even if another lineup is longer.
  if (VehicleIndex != vehicle && vehicle >= 0 && vehicle < static_cast<int>(Vehicles.size())) {
    VehicleIndex = vehicle;
    VehicleDisplay();
  }
}

void VehicleSelectionController::recordOwnedVehicle(int vehicle) {
  if (LockController* lock = lockOf(vehicle)) {
    // Ownership is stored under the lock's own key before the lock and its price display are
    // brought into line. The panel's buy and play buttons are not set here; VehicleDisplay does
    // that.
    engine().prefs().setInt(lock->key(), 1);
    lock->Unlock(false);
    lock->PriceDisplay();
  }
}

void VehicleSelectionController::VehicleDisplay() {
  // Walks the whole list so that any vehicle shown before is switched off. The chosen one must be
  // active before its lock is read, or the buttons could follow an outdated state.
  for (std::size_t i = 0; i < Vehicles.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index == VehicleIndex) {
      // Activation lets the vehicle's lock take up its current state first.
      setActive(Vehicles[i], true);
      VehicleLockController(index);
      VehicleSpecifications(index);
    } else {
      setActive(Vehicles[i], false);
    }
  }
}

void VehicleSelectionController::VehicleLockController(int i) {
  const LockController* lock = lockOf(i);
  if (lock == nullptr) {
    return;
  }
  // The two buttons are set as opposites, so a locked vehicle offers buying and an open one offers
  // playing. A vehicle without a lock has returned above, leaving the buttons and price unchanged.
  if (lock->islocked) {
    if (rw::ui::Text* price = vehiclePriceText.get()) {
      price->text = "BUY " + std::to_string(lock->price);
    }
    setActive(SelectBtn, true);
    setActive(PlayBtn, false);
  } else {
    setActive(PlayBtn, true);
    setActive(SelectBtn, false);
  }
}

void VehicleSelectionController::VehicleSpecifications(int i) {
  const auto at = indexIn(Vehicles.size(), i);
  rw::GameObject* vehicle = at ? Vehicles[*at].get() : nullptr;
  // The namespace is spelt out because inside this class the plain name finds the method, not the
  // component type.
  const auto* specs = vehicle != nullptr ? vehicle->getComponent<ringway::VehicleSpecifications>() : nullptr;
  if (specs != nullptr) {
    // The vehicle's own values go to the sliders first and the upgrade step follows, working on
    // the same three sliders. Swapping them would let the plain values overwrite what the upgrades
    // show.
    specs->showOn(SpeedPower, BrakesPower, HandlingPower);
    showUpgradesOn(engine().prefs(), i, SpeedPower, BrakesPower, HandlingPower);
  }
}

void VehicleSelectionController::Nextclick() {
  const int count = static_cast<int>(Vehicles.size());
  // Stops at the last vehicle instead of wrapping. With three vehicles, a click at index 1 moves
  // to 2, hides the next arrow and shows the previous one; a further click stays at 2.
  if (VehicleIndex < count - 1) {
    ++VehicleIndex;
  }
  if (VehicleIndex == count - 1) {
    setActive(NextBtn, false);
  }
  if (VehicleIndex > 0) {
    setActive(PrevBtn, true);
  }
  VehicleDisplay();
  playClick(sound);
}

void VehicleSelectionController::PrevClick() {
  const int count = static_cast<int>(Vehicles.size());
  // Mirrors Nextclick at the other end: from index 1 of three it moves to 0, hides the previous
  // arrow and shows the next one.
  if (VehicleIndex > 0) {
    --VehicleIndex;
  }
  if (VehicleIndex == 0) {
    setActive(PrevBtn, false);
  }
  if (VehicleIndex < count - 1) {
    setActive(NextBtn, true);
  }
  playClick(sound);
  VehicleDisplay();
}

void VehicleSelectionController::PurchaseHandler() {
  const LockController* lock = lockOf(VehicleIndex);
  if (lock == nullptr) {
    return;
  }
  // A balance equal to the price is enough. No coins are taken here; this step chooses between the
  // two dialogs.
  if (totalCoinsCount < lock->price) {
    setActive(NotCoinsDialog, true);
    return;
  }
  setActive(PurchaseDialog, true);
  // The message is reached by position, as the second child of the dialog's first child. Each
  // level is checked, so a dialog built differently still opens but keeps its old text.
  rw::GameObject* dialog = PurchaseDialog.get();
  rw::GameObject* frame =
      dialog != nullptr && !dialog->children().empty() ? dialog->children()[0].get() : nullptr;
  rw::GameObject* message =
      frame != nullptr && frame->children().size() > 1 ? frame->children()[1].get() : nullptr;
  if (auto* text = message != nullptr ? message->getComponent<rw::ui::Text>() : nullptr) {
    text->text = "Are  you  sure  you  want  to  buy  this  for  " + std::to_string(lock->price) + " gems ?";
  }
}

void VehicleSelectionController::YesClick() {
  setActive(PurchaseDialog, false);
  LockController* lock = lockOf(VehicleIndex);
  if (lock == nullptr) {
    return;
  }
  // The purchase comes before sharing and redrawing, so that both work from the lock's new state.
  lock->Purchase();
  shareVehicleOwnership(gameObject().scene(), VehicleIndex);
  playClick(sound);
  VehicleDisplay();
  chooseVehicle(gameObject().scene(), VehicleIndex);
  // Testing the lock again after Purchase means the message appears when the vehicle is really
  // open. Without a name for index 2 the text says "vehicle 3", counting from one for the player.
  if (MessageDialog* done = PurchaseDone.get(); done != nullptr && !lock->islocked) {
    const auto at = indexIn(VehicleNames.size(), VehicleIndex);
    done->Tell("You bought " + (at ? VehicleNames[*at] : "vehicle " + std::to_string(VehicleIndex + 1)) +
               ". It is yours to drive.");
  }
}

void VehicleSelectionController::NoClick() {
  playClick(sound);
  setActive(PurchaseDialog, false);
}

void VehicleSelectionController::OkClick() {
  playClick(sound);
  setActive(NotCoinsDialog, false);
}

void VehicleSelectionController::BackToVehicleSelection() {
  setActive(VehicleSelection, true);
  playClick(sound);
  // Redraws after the panel is shown again, so the buttons and bars match VehicleIndex.
  VehicleDisplay();
}

void VehicleSelectionController::PlayClick() {
  chooseVehicle(gameObject().scene(), VehicleIndex);
  playClick(sound);
  setActive(VehicleSelection, false);
  gameObject().setActive(false);
}

void VehicleSelectionController::Play2Click() {
  const LockController* lock = lockOf(VehicleIndex);
  // A locked vehicle is refused before anything is stored or closed; one without a lock counts as
  // open. Unlike PlayClick, this leaves the VehicleSelection object as it is.
  if (lock != nullptr && lock->islocked) {
    return;
  }
  chooseVehicle(gameObject().scene(), VehicleIndex);
  playClick(sound);
  gameObject().setActive(false);
}

void VehicleSelectionController::BackClick() {
  // Leaves without calling chooseVehicle, so browsing alone does not change the choice; NextClick
  // is the exit that confirms it.
  setActive(MainMenu, true);
  setActive(VehicleSelection, false);
  setActive(VehicleSelectionObjs, false);
}

void VehicleSelectionController::NextClick() {
  chooseVehicle(gameObject().scene(), VehicleIndex);
  setActive(MainMenu, true);
  setActive(VehicleSelection, false);
}

}  // namespace ringway
