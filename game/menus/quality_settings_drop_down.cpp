/*
 * Keeps three places in step: the drop-down, the stored level and the platform's quality setting.
 * Changes flow from the drop-down through `SetValue`, which stores the value and then applies it.
 * `applyStoredQualityLevel` works without a drop-down and goes straight from the store to the
 * platform.
 */
#include "game/menus/quality_settings_drop_down.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void QualitySettingsDropDown::describe(rw::TypeBuilder<QualitySettingsDropDown>& type) {
  type.op("SetInitialValue", &QualitySettingsDropDown::SetInitialValue)
      .op("SetValue", &QualitySettingsDropDown::SetValue)
      .op("ResetToDefault", &QualitySettingsDropDown::ResetToDefault);
}

void QualitySettingsDropDown::start() {
  // Must come before `SetInitialValue`, which shows the stored level through this handle.
  Quality = gameObject().getHandle<rw::ui::Dropdown>();
  SetInitialValue();
}

void QualitySettingsDropDown::SetInitialValue() {
  rw::PreferenceStore& prefs = engine().prefs();
  // Storing the default first means the reads below, and the one in `SetValue`, find a real value.
  if (!prefs.hasKey(keys::QualityLevel)) {
    prefs.setInt(keys::QualityLevel, DefaultLevel);
  }
  if (rw::ui::Dropdown* dropdown = Quality.get()) {
    dropdown->setValue(prefs.getInt(keys::QualityLevel));
  }
  SetValue();
}

void QualitySettingsDropDown::SetValue() {
  rw::PreferenceStore& prefs = engine().prefs();
  if (const rw::ui::Dropdown* dropdown = Quality.get()) {
    prefs.setInt(keys::QualityLevel, dropdown->value());
  }
  // Applies what is stored, so without a drop-down the saved level still takes effect.
  engine().platform().setQualityLevel(prefs.getInt(keys::QualityLevel));
}

void QualitySettingsDropDown::ResetToDefault() {
  if (rw::ui::Dropdown* dropdown = Quality.get()) {
    dropdown->setValue(DefaultLevel);
  }
  SetValue();
}

void applyStoredQualityLevel(rw::Engine& engine) {
  const rw::PreferenceStore& prefs = engine.prefs();
  const int stored = prefs.hasKey(keys::QualityLevel) ? prefs.getInt(keys::QualityLevel)
                                                      : QualitySettingsDropDown::DefaultLevel;
  engine.platform().setQualityLevel(stored);
}

}  // namespace ringway
