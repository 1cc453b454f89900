#include "game/driving/level_complete_screen_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

void setAll(const std::vector<rw::ObjectHandle>& objects, bool active) {
  for (const auto& handle : objects) {
    if (rw::GameObject* object = handle.get()) {
      object->setActive(active);
    }
  }
}

}  // namespace

void characterDanceOnCompletion::start() {
  vehicleNo = engine().prefs().getInt(keys::SelectedVehicleNum);
  setAll(characters, false);
  if (vehicleNo >= 0 && static_cast<std::size_t>(vehicleNo) < characters.size()) {
    if (rw::GameObject* character = characters[static_cast<std::size_t>(vehicleNo)].get()) {
      character->setActive(true);
    }
  }
}

void disableUiOnComplete::start() {
  setAll(ui, false);
}

void disableTimer::start() {
  setAll(go, false);
}

void disableTimer::onDisable() {
  setAll(go, true);
}

void stoptime::start() {
  engine().setTimeScale(1e-5F);
}

}  // namespace ringway
