#include "game/garage/vehicle_choice.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/menus/menu_objects.hpp"
#include "game/menus/vehicle_selection_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void chooseVehicle(const rw::Scene& scene, int vehicle) {
  rw::PreferenceStore& prefs = scene.engine().prefs();
  prefs.setInt(keys::SelectedVehicleNum, vehicle);
  prefs.setInt(keys::SelectedVehicle, vehicle);
  // Each display below chooses the vehicle again on its way; the index already matches by then,
  // so that second call ends here.
  if (auto* garage = findInScene<VehiclesController>(scene);
      garage != nullptr && garage->SelectedVehicle != vehicle && vehicle >= 0 &&
      vehicle < static_cast<int>(garage->Vehicles.size())) {
    garage->SelectedVehicle = vehicle;
    garage->ShowVehicles();
  }
  if (auto* panel = findInScene<VehicleSelectionController>(scene);
      panel != nullptr && panel->VehicleIndex != vehicle && vehicle >= 0 &&
      vehicle < static_cast<int>(panel->Vehicles.size())) {
    panel->VehicleIndex = vehicle;
    panel->VehicleDisplay();
  }
}

}  // namespace ringway
