/*
 * Applies the stored choices for the selected vehicle to its model: the vehicle number picks the
 * preference keys, and their values pick the list entries to switch on. start() does this once,
 * and the Settings operation can repeat it after the preferences change.
 */
#include "game/driving/player_vehicle_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

// Only switches an entry on; one already active from an earlier call stays active.
void activateEntry(const std::vector<rw::ObjectHandle>& entries, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
    if (rw::GameObject* entry = entries[static_cast<std::size_t>(index)].get()) {
      entry->setActive(true);
    }
  }
}

void setTexts(const std::vector<rw::Handle<rw::ui::Text>>& texts, const std::string& value) {
  for (const auto& handle : texts) {
    if (rw::ui::Text* text = handle.get()) {
      text->text = value;
    }
  }
}

}  // namespace

void PlayerVehicleSettings::describe(rw::TypeBuilder<PlayerVehicleSettings>& type) {
  type.op("Settings", &PlayerVehicleSettings::Settings);
}

void PlayerVehicleSettings::start() {
  const int vehicle = engine().prefs().getInt(keys::SelectedVehicle);
  // Settings() reads the preferences again and does not use these two fields, so changing them
  // alone alters nothing shown.
  SelectedSkin = engine().prefs().getInt(keys::pattern(vehicle));
  SelectedLight = engine().prefs().getInt(keys::seat(vehicle));
  Settings();
}

void PlayerVehicleSettings::Settings() {
  rw::PreferenceStore& prefs = engine().prefs();
  const int vehicle = prefs.getInt(keys::SelectedVehicle);
  // An index beyond the model's lists shows nothing extra rather than failing.
  activateEntry(Patterns, prefs.getInt(keys::pattern(vehicle)));
  activateEntry(PoliceLights, prefs.getInt(keys::seat(vehicle)));
  setTexts(NumberPlate, prefs.getString(keys::NumberPlate));
  setTexts(CompanyName, prefs.getString(keys::CompanyName));
}

}  // namespace ringway
