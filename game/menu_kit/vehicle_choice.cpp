/*
 * Stores a chosen vehicle under two preference keys, then passes it to each vehicle display found
 * by walking the components of the scene's live objects.
 */
#include "game/menu_kit/vehicle_choice.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/vehicle_lineup.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

std::vector<VehicleLineup*> vehicleLineups(const rw::Scene& scene) {
  std::vector<VehicleLineup*> found;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) {
      continue;
    }
    for (const auto& component : object->components()) {
      // VehicleLineup does not derive from the component class, so this casts across to an
      // interface the component may also implement.
      if (auto* lineup = dynamic_cast<VehicleLineup*>(component.get());
          lineup != nullptr && !component->destroyed()) {
        found.push_back(lineup);
      }
    }
  }
  return found;
}

void chooseVehicle(const rw::Scene& scene, int vehicle) {
  rw::PreferenceStore& prefs = scene.engine().prefs();
  // Both keys are written before the displays are told, so a display that reads them while moving
  // finds the new vehicle.
  prefs.setInt(keys::SelectedVehicleNum, vehicle);
  prefs.setInt(keys::SelectedVehicle, vehicle);
  for (VehicleLineup* lineup : vehicleLineups(scene)) {
    lineup->followChosenVehicle(vehicle);
  }
}

}  // namespace ringway
