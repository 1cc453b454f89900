/*
 * Keeps a purchase lock whose key depends on the selected vehicle, so one object can be open for
 * one vehicle and locked for the next. Despite its name, Unlock opens nothing: it reads the stored
 * state and redraws the icon and buttons. Purchase charges, writes the key and leaves the drawing
 * to Unlock.
 */
#include "game/menu_kit/vehicle_lock_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
void VehicleLockController::describe(rw::TypeBuilder<VehicleLockController>& type) {
  type.op("Unlock", &VehicleLockController::Unlock).op("Purchase", &VehicleLockController::Purchase);
}

std::string VehicleLockController::key() const {
  // The selection is read on each call, so Unlock must run again after another vehicle is
  // selected.
  return keys::vehicleLock(engine().prefs().getInt(keys::SelectedVehicle), prefix, id);
}

void VehicleLockController::onEnable() {
  Unlock();
}

void VehicleLockController::Unlock() {
  const bool open = engine().prefs().getInt(key()) == 1 || price <= 0;
  islocked = !open;
  if (LockIcon.get() == nullptr) {
    return;
  }
  setActive(LockIcon, !open);
  setActive(BuyButton, !open);
  setActive(SelectButton, open);
  if (!open) {
    if (rw::ui::Text* label = PriceText.get()) {
      label->text = std::to_string(price);
    }
  }
}

void VehicleLockController::Purchase() {
  rw::PreferenceStore& prefs = engine().prefs();
  // Relies on the caller's balance check, as the difference is not held at 0.
  totalCoins = prefs.getInt(keys::TotalCoins) - price;
  prefs.setInt(keys::TotalCoins, totalCoins);
  // Must come before Unlock, which reads this key again to decide what to show.
  prefs.setInt(key(), 1);
  engine().log().info("Vehicle Lock Controller ... " + prefix + std::to_string(id));
  islocked = false;
  Unlock();
}

}  // namespace ringway
