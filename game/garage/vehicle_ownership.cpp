/*
 * Marks one vehicle as owned in both the garage and the vehicle selection panel, which store their
 * locks under different keys. The keys are built from the lock objects, so a menu that is absent
 * or has no lock for the vehicle gets nothing written.
 */
#include "game/garage/vehicle_ownership.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/menus/lock_controller.hpp"
#include "game/menus/menu_objects.hpp"
#include "game/menus/vehicle_lock_controller.hpp"
#include "game/menus/vehicle_selection_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void shareVehicleOwnership(const rw::Scene& scene, int vehicle) {
  rw::PreferenceStore& prefs = scene.engine().prefs();
  if (auto* garage = findInScene<VehiclesController>(scene)) {
    if (VehicleLockController* lock = garage->lockOf(vehicle)) {
      for (std::size_t n = 0; n < garage->Vehicles.size(); ++n) {
        // The garage key also contains a vehicle number, so the lock is opened under each one:
        // with three vehicles, n runs 0, 1, 2.
        prefs.setInt(keys::vehicleLock(static_cast<int>(n), lock->prefix, lock->id), 1);
      }
      lock->Unlock();
    }
  }
  if (auto* panel = findInScene<VehicleSelectionController>(scene)) {
    if (LockController* lock = panel->lockOf(vehicle)) {
      prefs.setInt(lock->key(), 1);
      // Called after the key is stored, as in the garage branch, so the lock's display is updated
      // once ownership is recorded.
      lock->Unlock(false);
      lock->PriceDisplay();
    }
  }
}

}  // namespace ringway
