/*
 * Switches lists of objects on or off and slows time as the level-complete components start, with
 * the character chosen by the stored vehicle number.
 */
#include "game/driving/level_complete_screen_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
void characterDanceOnCompletion::start() {
  vehicleNo = engine().prefs().getInt(keys::SelectedVehicleNum);
  setAllActive(characters, false);
  // A number outside the list, such as 3 with three characters, shows none of them.
  if (vehicleNo >= 0 && static_cast<std::size_t>(vehicleNo) < characters.size()) {
    if (rw::GameObject* character = characters[static_cast<std::size_t>(vehicleNo)].get()) {
      character->setActive(true);
    }
  }
}

void disableUiOnComplete::start() {
  setAllActive(ui, false);
}

void disableTimer::start() {
  setAllActive(go, false);
}

void disableTimer::onDisable() {
  setAllActive(go, true);
}

void stoptime::start() {
  engine().setTimeScale(1e-5F);
}

}  // namespace ringway
