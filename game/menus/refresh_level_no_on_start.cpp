/*
 * Writes the label once at start, so a stored 4 reads "Level 4"; without a text component nothing
 * is written.
 */
#include "game/menus/refresh_level_no_on_start.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void RefreshLevelNoOnStart::start() {
  Label = gameObject().getHandle<rw::ui::Text>();
  if (rw::ui::Text* label = Label.get()) {
    label->text = LevelPrefix + std::to_string(engine().prefs().getInt(keys::SelectedLevel));
  }
}

}  // namespace ringway
