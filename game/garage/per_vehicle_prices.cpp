/*
 * Puts a price on a shop's locks according to the stored vehicle number, then has them
 * re-evaluate.
 */
#include "game/garage/per_vehicle_prices.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void PerVehiclePrices::onEnable() {
  ApplyPrices();
}

void PerVehiclePrices::ApplyPrices() {
  const auto vehicle = indexIn(PricePerVehicle.size(), engine().prefs().getInt(keys::SelectedVehicle));
  if (!vehicle) {
    return;
  }
  for (std::size_t i = 0; i < Locks.size(); ++i) {
    if (VehicleLockController* lock = Locks[i].get()) {
      // Set before Unlock, so the re-evaluation already has the new price. With FreeItem 0 and a
      // vehicle price of 500, lock 0 costs 0 and the others 500.
      lock->price = static_cast<int>(i) == FreeItem ? 0 : PricePerVehicle[*vehicle];
      lock->Unlock();
    }
  }
}

}  // namespace ringway
