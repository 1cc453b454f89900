/*
 * Works out which open level each button offers and starts the one pressed. `levelOf` is the
 * single source for both the captions and the press, so a button plays the level it names as long
 * as the preferences have not changed since the last refresh.
 */
#include "game/menus/quick_play.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/main_menu_scene_handler.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void QuickPlay::describe(rw::TypeBuilder<QuickPlay>& type) {
  type.op("PlayQuickLevel", &QuickPlay::PlayQuickLevel);
}

// With 7 levels open and 3 buttons, `first` is 4 and the slots offer indices 4, 5 and 6, captioned
// 5 to 7. With 2 open, `first` is 0 and slot 2 gets -1.
int QuickPlay::levelOf(int slot) const {
  const rw::PreferenceStore& prefs = engine().prefs();
  // Levels below the unlocked count are open; a fresh install has level 1 open.
  int open = std::max(1, prefs.getInt(keys::UnlockedLevelsCount));
  // The total caps the count only when it is positive; otherwise a total of 0 would close every
  // level.
  if (const int total = prefs.getInt(keys::TotalLevels); total > 0) {
    open = std::min(open, total);
  }
  const int count = static_cast<int>(Buttons.size());
  const int first = std::max(0, open - count);
  const int level = first + slot;
  return slot >= 0 && slot < count && level < open ? level : -1;
}

void QuickPlay::refresh() {
  for (std::size_t slot = 0; slot < Buttons.size(); ++slot) {
    rw::ui::Button* button = Buttons[slot].get();
    if (button == nullptr) {
      continue;
    }
    const int level = levelOf(static_cast<int>(slot));
    button->gameObject().setActive(level >= 0);
    if (rw::GameObject* caption = button->gameObject().findChild("Caption");
        caption != nullptr && level >= 0) {
      if (auto* text = caption->getComponent<rw::ui::Text>()) {
        text->text = "Play Level " + std::to_string(level + 1);
      }
    }
  }
}

void QuickPlay::onEnable() {
  refresh();
}

void QuickPlay::PlayQuickLevel(int slot) {
  const int level = levelOf(slot);
  if (level < 0) {
    engine().log().warning("Quick play button " + std::to_string(slot) + " offers no open level");
    return;
  }
  // Stored here because `SelectLevel` writes a different key, and before that call because it
  // loads the scene.
  engine().prefs().setInt(keys::SelectedLevel, level);
  if (MainMenuSceneHandler* menu = Menu.get()) {
    menu->SelectLevel(level);
  }
}

}  // namespace ringway
