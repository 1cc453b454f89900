/*
 * Keeps the garage screen in step with one number, SelectedVehicle. Code here that changes it then
 * calls ShowVehicles, which activates that vehicle, re-evaluates its lock through
 * VehiclesLockController and fills the performance bars. An open vehicle is also passed to
 * chooseVehicle, while a locked one only changes the buttons and the price. Buying runs from
 * SelectOrBuy, through a confirmation when one is set up, to PurchaseVehicle, which checks the
 * coins again and refreshes the lock state. The remaining methods switch between panels and
 * cameras.
 */
#include "game/garage/vehicles_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/dialogs/message_dialog.hpp"
#include "game/garage/vehicle_upgrades.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_choice.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/menu_kit/vehicle_ownership.hpp"
#include "game/menu_kit/vehicle_specifications.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void VehiclesController::describe(rw::TypeBuilder<VehiclesController>& type) {
  type.op("ShowVehicles", &VehiclesController::ShowVehicles)
      .op("NextVehicle", &VehiclesController::NextVehicle)
      .op("PreviousVehicle", &VehiclesController::PreviousVehicle)
      .op("SelectOrBuy", &VehiclesController::SelectOrBuy)
      .op("PurchaseVehicle", &VehiclesController::PurchaseVehicle)
      .op("Ok_NotEnoughCoins", &VehiclesController::Ok_NotEnoughCoins)
      .op("BackToVehicleSelection", &VehiclesController::BackToVehicleSelection)
      .op("OpenMenu", &VehiclesController::OpenMenu)
      .op("CloseMenu", &VehiclesController::CloseMenu)
      .op("OpenUpgradeMenu", &VehiclesController::OpenUpgradeMenu)
      .op("CloseUpgradeMenu", &VehiclesController::CloseUpgradeMenu)
      .op("UpgradeButtonPressed", &VehiclesController::UpgradeButtonPressed)
      .op("CustomizeButtonPressed", &VehiclesController::CustomizeButtonPressed);
}

// A number outside Vehicles gives null instead of an out-of-range access, and so does a handle
// whose object is gone, so callers test the result before using it.
rw::GameObject* VehiclesController::vehicle(int i) const {
  const auto at = indexIn(Vehicles.size(), i);
  return at ? Vehicles[*at].get() : nullptr;
}

VehicleLockController* VehiclesController::lockOf(int i) const {
  rw::GameObject* v = vehicle(i);
  return v != nullptr ? v->getComponent<VehicleLockController>() : nullptr;
}

// Being told the number already shown ends here. ShowVehicles itself can choose a vehicle, and
// because SelectedVehicle is set before that call, an echo of the same number cannot start another
// round.
void VehiclesController::followChosenVehicle(int vehicle) {
  if (SelectedVehicle != vehicle && vehicle >= 0 && vehicle < static_cast<int>(Vehicles.size())) {
    SelectedVehicle = vehicle;
    ShowVehicles();
  }
}

void VehiclesController::recordOwnedVehicle(int vehicle) {
  if (VehicleLockController* lock = lockOf(vehicle)) {
    rw::PreferenceStore& prefs = engine().prefs();
    for (std::size_t n = 0; n < Vehicles.size(); ++n) {
      // Prefix and id come from the bought vehicle's own lock and only the number varies: with
      // three garage vehicles, three keys are set to 1.
      prefs.setInt(keys::vehicleLock(static_cast<int>(n), lock->prefix, lock->id), 1);
    }
    // Comes after the keys are written, so that the lock is evaluated against the new ownership.
    lock->Unlock();
  }
}

void VehiclesController::awake() {
  SelectedVehicle = engine().prefs().getInt(keys::SelectedVehicle);
  engine().log().info("SelectedVehicle " + std::to_string(SelectedVehicle));
  // A stored number with no vehicle behind it would leave the carousel with nothing to show, so it
  // falls back to the first one. An empty garage has no first entry and keeps the number as read.
  if (!Vehicles.empty() && !indexIn(Vehicles.size(), SelectedVehicle)) {
    SelectedVehicle = indexOrFirst(engine().log(), "SelectedVehicle", Vehicles.size(), SelectedVehicle);
  }
  ShowVehicles();
}

void VehiclesController::start() {
  TotalCoins = engine().prefs().getInt(keys::TotalCoins);
}

// If SelectedVehicle matches no entry, every vehicle is hidden and the buttons, price and bars
// keep their last state.
void VehiclesController::ShowVehicles() {
  for (std::size_t i = 0; i < Vehicles.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index == SelectedVehicle) {
      VehiclesLockController(index);
      setActive(Vehicles[i], true);
      VehicleSpecifications(index);
    } else {
      setActive(Vehicles[i], false);
    }
  }
}

void VehiclesController::VehicleSpecifications(int i) {
  rw::GameObject* v = vehicle(i);
  // The namespace is needed because inside this class the plain name means the method, not the
  // component type.
  const auto* specs = v != nullptr ? v->getComponent<ringway::VehicleSpecifications>() : nullptr;
  if (specs != nullptr) {
    // The vehicle's own figures go to the sliders before showUpgradesOn works on the same three. A
    // vehicle without specifications leaves the bars as they were.
    specs->showOn(SpeedPower, BrakesPower, HandlingPower);
    showUpgradesOn(engine().prefs(), i, SpeedPower, BrakesPower, HandlingPower);
  }
}

void VehiclesController::VehiclesLockController(int i) {
  VehicleLockController* lock = lockOf(i);
  if (lock == nullptr) {
    return;
  }
  // Evaluated afresh: a vehicle that was never shown has never evaluated its lock, and would read
  // as open (and become the garage's vehicle) although it is not bought.
  lock->Unlock();
  // The locked branch does not choose the vehicle, so browsing past an unbought one leaves the
  // player's stored choice alone.
  if (lock->islocked) {
    setActive(LockIcon, true);
    setActive(PurchaseButton, true);
    setActive(SelectButton, false);
    if (rw::ui::Text* price = VehiclePrice.get()) {
      price->text = std::to_string(lock->price);
    }
    setActive(VehiclePersonalizeMenu, false);
  } else {
    setActive(LockIcon, false);
    setActive(PurchaseButton, false);
    setActive(SelectButton, true);
    if (rw::ui::Text* price = VehiclePrice.get()) {
      price->text = "Select";
    }
    // Uses SelectedVehicle rather than i; the callers in this class pass the two as equal, and a
    // new caller must do the same.
    chooseVehicle(gameObject().scene(), SelectedVehicle);
  }
}

void VehiclesController::NextVehicle() {
  setActive(PrevBtn, true);
  playClick(sounds);
  // The size is converted to int before 1 is subtracted, so an empty garage compares with -1
  // instead of a huge unsigned value. With three vehicles, presses move 0 to 1 to 2, and a further
  // press at 2 stays there and hides the button.
  if (SelectedVehicle < static_cast<int>(Vehicles.size()) - 1) {
    ++SelectedVehicle;
  } else {
    setActive(NextBtn, false);
  }
  ShowVehicles();
}

void VehiclesController::PreviousVehicle() {
  setActive(NextBtn, true);
  playClick(sounds);
  if (SelectedVehicle >= 1) {
    --SelectedVehicle;
  } else {
    setActive(PrevBtn, false);
  }
  ShowVehicles();
}

void VehiclesController::SelectOrBuy() {
  playClick(sounds);
  const VehicleLockController* lock = lockOf(SelectedVehicle);
  // A vehicle without a lock counts as open and goes straight to the selection below.
  if (lock != nullptr && lock->islocked) {
    MessageDialog* confirm = PurchaseConfirm.get();
    // The question is put only when the coins suffice. With 500 coins and a price of 800,
    // PurchaseVehicle runs directly and opens the not-enough-coins dialog.
    if (confirm == nullptr || engine().prefs().getInt(keys::TotalCoins) < lock->price) {
      PurchaseVehicle();  // bought at once, or refused for want of coins
      return;
    }
    const int vehicle = SelectedVehicle;
    // The answer can arrive after this component is gone, so the callback holds a handle it can
    // test instead of the raw pointer.
    const rw::Handle<VehiclesController> self = handleAs<VehiclesController>();
    confirm->Ask("Buy " + vehicleName(vehicle) + " for " + std::to_string(lock->price) + " coins?",
                 [self, vehicle] {
                   VehiclesController* garage = self.get();
                   // The carousel may have moved on while the question was open: buy what was asked about.
                   if (garage == nullptr || garage->SelectedVehicle != vehicle) {
                     return;
                   }
                   garage->PurchaseVehicle();
                   // PurchaseVehicle reports no result and may still refuse if the coins have
                   // dropped since the question, so the lock is read again before success is
                   // announced.
                   const VehicleLockController* bought = garage->lockOf(vehicle);
                   if (MessageDialog* done = garage->PurchaseDone.get();
                       done != nullptr && bought != nullptr && !bought->islocked) {
                     done->Tell("You bought " + garage->vehicleName(vehicle) + ". It is yours to drive.");
                   }
                 });
    return;
  }
  engine().log().info("SELECT OR BUY");
  setActive(BlackOut, true);
  // VehiclesLockController has already chosen an open vehicle that has a lock; this call also
  // covers one without a lock, which that method skips.
  chooseVehicle(gameObject().scene(), SelectedVehicle);
  engine().log().info("SelectedVehicle " + std::to_string(SelectedVehicle));
  setActive(MainMenu, true);
  setActive(VehicleSelection, false);
  setActive(VS_Cam, false);
  setActive(MM_Cam, true);
}

std::string VehiclesController::vehicleName(int vehicle) const {
  if (const auto at = indexIn(VehicleNames.size(), vehicle)) {
    return VehicleNames[*at];
  }
  return "vehicle " + std::to_string(vehicle + 1);
}

void VehiclesController::PurchaseVehicle() {
  setActive(BlackOut, true);
  VehicleLockController* lock = lockOf(SelectedVehicle);
  if (lock == nullptr) {
    return;
  }
  // Checked here as well because this method is also a registered operation and can run without
  // SelectOrBuy. A balance equal to the price is enough.
  if (engine().prefs().getInt(keys::TotalCoins) < lock->price) {
    setActive(NotEnoughCoinsDialog, true);
    return;
  }
  lock->Purchase();
  shareVehicleOwnership(gameObject().scene(), SelectedVehicle);
  // Runs last so that it sees the purchase: the buttons turn from buy to select, and the vehicle
  // is chosen if its lock is now open.
  VehiclesLockController(SelectedVehicle);
}

void VehiclesController::Ok_NotEnoughCoins() {
  playClick(sounds);
  setActive(NotEnoughCoinsDialog, false);
}

void VehiclesController::BackToVehicleSelection() {
  playClick(sounds);
  setActive(BlackOut, true);
  setActive(CarMenu, true);
  setActive(VehiclePersonalizeMenu, false);
}

// CarMenu and the numbered panel are kept opposite: opening one hides the other. A bad number is
// logged and changes neither, so the player is not left without a panel.
void VehiclesController::switchMenu(const std::vector<rw::ObjectHandle>& menus, int i, bool open) {
  const auto at = indexIn(menus.size(), i);
  if (!at) {
    engine().log().error("The garage has no menu " + std::to_string(i));
    return;
  }
  setActive(CarMenu, !open);
  setActive(menus[*at], open);
}

void VehiclesController::OpenMenu(int i) {
  switchMenu(Menus, i, true);
}

void VehiclesController::CloseMenu(int i) {
  switchMenu(Menus, i, false);
}

void VehiclesController::OpenUpgradeMenu(int i) {
  switchMenu(UpgradeMenus, i, true);
}

void VehiclesController::CloseUpgradeMenu(int i) {
  switchMenu(UpgradeMenus, i, false);
}

void VehiclesController::UpgradeButtonPressed() {
  setActive(MainMenu, false);
  setActive(VehicleSelection, true);
  setActive(BlackOut, true);
  setActive(VehiclePersonalizeMenu, true);
  setActive(VehiclePersonalizeMenu_Customize, false);
  setActive(PrevBtn, false);
  setActive(NextBtn, false);
  setActive(PurchaseButton, false);
}

void VehiclesController::CustomizeButtonPressed() {
  // Customising works on the vehicle the player drives: paint and wheels are charged and stored
  // against "SelectedVehicle", so the carousel comes back to it from an unbought one it showed.
  const int owned = engine().prefs().getInt(keys::SelectedVehicle);
  // With vehicle 0 stored and a locked vehicle 2 on show, the carousel returns to 0. This must
  // precede the switches below, because ShowVehicles can turn PurchaseButton back on. A stored
  // number outside the garage is ignored.
  if (owned != SelectedVehicle && indexIn(Vehicles.size(), owned)) {
    SelectedVehicle = owned;
    ShowVehicles();
  }
  setActive(MainMenu, false);
  setActive(VehicleSelection, true);
  setActive(BlackOut, true);
  setActive(VehiclePersonalizeMenu, false);
  setActive(VehiclePersonalizeMenu_Customize, true);
  setActive(PrevBtn, false);
  setActive(NextBtn, false);
  setActive(PurchaseButton, false);
  setActive(CarPerformance, false);
  setActive(VS_Cam, true);
  setActive(MM_Cam, false);
}

}  // namespace ringway
