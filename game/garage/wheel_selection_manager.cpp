/*
 * Runs the wheel shop as a live preview on the carousel's vehicle. Each pick goes through
 * WheelSelectionButtonPressed, which sets SelectedIndex and lets DisplayWheels replace the fitted
 * tyres. VehicleIndex remembers which vehicle carries the preview, so that its own wheels can be
 * shown again when the carousel has moved on. Buying and storing are separate steps, and leaving
 * without Select fits the stored set again.
 */
#include "game/garage/wheel_selection_manager.hpp"

#include <string>

#include "engine/prefs/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/garage/vehicle_wheels_controller.hpp"
#include "game/garage/vehicles_color_controller.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void WheelSelectionManager::describe(rw::TypeBuilder<WheelSelectionManager>& type) {
  type.op("WheelSelectionButtonPressed", &WheelSelectionManager::WheelSelectionButtonPressed)
      .op("DisplayWheels", &WheelSelectionManager::DisplayWheels)
      .op("Buy", &WheelSelectionManager::Buy)
      .op("Select", &WheelSelectionManager::Select)
      .op("BackFromWheelSelection", &WheelSelectionManager::BackFromWheelSelection);
}

// Without a carousel, vehicle 0's key is read. With four sets in the shop, a stored 7 becomes 0;
// with none, the stored number is returned unchecked, since there is no set to fall back to.
int WheelSelectionManager::storedSet() {
  const VehiclesController* carousel = selectedVehicle.get();
  const int vehicle = carousel != nullptr ? carousel->SelectedVehicle : 0;
  const int stored = engine().prefs().getInt(keys::wheelNum(vehicle));
  return Wheels.empty() ? stored
                        : indexOrFirst(engine().log(), keys::wheelNum(vehicle), Wheels.size(), stored);
}

void WheelSelectionManager::start() {
  SelectedIndex = storedSet();
  // Treats the stored set as if its button had been pressed, so the tyres, the highlight and the
  // lock state all start out matching.
  WheelSelectionButtonPressed(SelectedIndex);
}

void WheelSelectionManager::WheelSelectionButtonPressed(int index) {
  for (std::size_t i = 0; i < WheelButtons.size(); ++i) {
    if (const VehicleLockController* lock = lockOnButton(WheelButtons, static_cast<int>(i))) {
      setActive(lock->hover, false);
    }
  }
  // Set before DisplayWheels, which takes the set to fit from this field and not from a parameter.
  SelectedIndex = index;
  DisplayWheels();
  if (VehicleLockController* lock = lockOnButton(WheelButtons, index)) {
    setActive(lock->hover, true);
    // Locks are per vehicle, so the state is evaluated again for the vehicle shown now.
    lock->Unlock();
  }
}

void WheelSelectionManager::DisplayWheels() {
  const VehiclesController* carousel = selectedVehicle.get();
  rw::GameObject* vehicle = carousel != nullptr ? carousel->vehicle(carousel->SelectedVehicle) : nullptr;
  const auto* wheels = vehicle != nullptr ? vehicle->getComponent<VehicleWheelsController>() : nullptr;
  // Leaves before anything is removed, so an invalid pick keeps the tyres already fitted.
  if (wheels == nullptr || !indexIn(Wheels.size(), SelectedIndex)) {
    return;
  }
  // Worked out before RemoveTyres, which empties the list tested here. The list must be tested
  // because VehicleIndex starts at 0 even when no vehicle carries a preview.
  const bool movedOn = !InstantiatedWheels.empty() && VehicleIndex != carousel->SelectedVehicle;
  RemoveTyres();
  if (movedOn) {
    // The preview leaves the vehicle it was on: that vehicle gets its own wheels back instead of
    // standing on none.
    SetActiveWheelRenderer(true);
  }
  // SetActiveWheelRenderer acts on VehicleIndex, which fixes the order. When the preview moves
  // from vehicle 0 to 2, the wheels of 0 are shown first, then the index changes, then the wheels
  // of 2 are hidden.
  VehicleIndex = carousel->SelectedVehicle;
  // The extra left wheel alone decides between four and six slots; a wheel that is missing leaves
  // its slot as an empty handle.
  const bool six = static_cast<bool>(wheels->Extra_WheelRRL);
  InstantiatedWheels.assign(six ? 6 : 4, rw::ObjectHandle());
  InstantiatedWheels[0] = AddTyre(SelectedIndex, wheels->Wheel_FL);
  InstantiatedWheels[1] = AddTyre(SelectedIndex, wheels->Wheel_FR);
  InstantiatedWheels[2] = AddTyre(SelectedIndex, wheels->Wheel_RL);
  InstantiatedWheels[3] = AddTyre(SelectedIndex, wheels->Wheel_RR);
  if (six) {
    InstantiatedWheels[4] = AddTyre(SelectedIndex, wheels->Extra_WheelRRL);
    InstantiatedWheels[5] = AddTyre(SelectedIndex, wheels->Extra_WheelRRR);
  }
  // Every tyre but the extra left-rear one faces outwards the other way round.
  for (std::size_t i = 0; i < InstantiatedWheels.size(); ++i) {
    if (i == 4) {
      continue;
    }
    if (rw::GameObject* tyre = InstantiatedWheels[i].get()) {
      // Replaces the zero rotation given by AddTyre, so this loop has to follow the fitting.
      tyre->transform().setLocalEulerAngles({0.0F, 180.0F, 0.0F});
    }
  }
  SetActiveWheelRenderer(false);
}

void WheelSelectionManager::SetActiveWheelRenderer(bool flag) {
  const VehiclesController* carousel = selectedVehicle.get();
  rw::GameObject* vehicle = carousel != nullptr ? carousel->vehicle(VehicleIndex) : nullptr;
  const auto* wheels = vehicle != nullptr ? vehicle->getComponent<VehicleWheelsController>() : nullptr;
  if (wheels == nullptr) {
    return;
  }
  for (const auto* wheel : {&wheels->Wheel_FL, &wheels->Wheel_RL, &wheels->Wheel_RR, &wheels->Wheel_FR}) {
    if (rw::GameObject* object = wheel->get()) {
      if (auto* renderer = object->getComponent<rw::render::MeshRenderer>()) {
        // Only the renderer is switched. The preview tyres are children of these wheel objects and
        // would vanish with them if the objects were deactivated.
        renderer->setEnabled(flag);
      }
    }
  }
}

void WheelSelectionManager::RemoveTyres() {
  // At once, so that picking several sets in one frame never leaves more than one set fitted.
  for (const auto& tyre : InstantiatedWheels) {
    if (rw::GameObject* object = tyre.get()) {
      engine().destroyImmediate(*object);
    }
  }
  InstantiatedWheels.clear();
}

rw::ObjectHandle WheelSelectionManager::AddTyre(int wheelIndex, const rw::ObjectHandle& obj) {
  rw::GameObject* parent = obj.get();
  const auto at = indexIn(Wheels.size(), wheelIndex);
  if (parent == nullptr || !at || !Wheels[*at]) {
    return {};
  }
  rw::GameObject& tyre = engine().instantiate(Wheels[*at], parent);
  // Position and rotation are relative to the wheel object, so zero places the tyre exactly on it
  // and lets it follow the wheel.
  tyre.transform().localPosition = glm::vec3(0.0F);
  tyre.transform().setLocalEulerAngles(glm::vec3(0.0F));
  return tyre.handle();
}

void WheelSelectionManager::Buy() {
  TotalCoins = engine().prefs().getInt(keys::TotalCoins);
  VehicleLockController* lock = lockOnButton(WheelButtons, SelectedIndex);
  if (lock == nullptr) {
    return;
  }
  // The balance was read afresh above, since other shops spend the same coins. A balance equal to
  // the price passes, and the purchase does not store the set; Select does that.
  if (TotalCoins < lock->price) {
    if (const VehiclesController* carousel = selectedVehicle.get()) {
      setActive(carousel->NotEnoughCoinsDialog, true);
    }
    return;
  }
  lock->Purchase();
}

void WheelSelectionManager::Select() {
  VehiclesController* carousel = selectedVehicle.get();
  if (carousel == nullptr) {
    return;
  }
  engine().prefs().setInt(keys::wheelNum(carousel->SelectedVehicle), SelectedIndex);
  carousel->CloseMenu(ShopMenu);
}

void WheelSelectionManager::BackFromWheelSelection() {
  // Drops a preview that was not selected: with set 1 stored and set 3 on show, set 1 is fitted
  // again before the menu closes.
  WheelSelectionButtonPressed(storedSet());
  if (VehiclesController* carousel = selectedVehicle.get()) {
    carousel->CloseMenu(ShopMenu);
  }
}

}  // namespace ringway
