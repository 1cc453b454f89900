/*
 * Takes the stored coin balance as a baseline at start, then rewrites the listed texts each frame
 * with the gain since.
 */
#include "game/interface/level_coins_earned.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void LevelCoinsEarned::start() {
  atStart_ = engine().prefs().getInt(keys::TotalCoins);
}

// Reads the store on each call, so it is current between updates; before start() the baseline is 0
// and the whole balance counts.
int LevelCoinsEarned::earned() const {
  // Spending during play (none today) would not count against the level.
  return std::max(0, engine().prefs().getInt(keys::TotalCoins) - atStart_);
}

void LevelCoinsEarned::update() {
  const std::string text = "+" + std::to_string(earned());
  for (const rw::Handle<rw::ui::Text>& handle : texts) {
    if (rw::ui::Text* t = handle.get()) {
      t->text = text;
    }
  }
}

}  // namespace ringway
