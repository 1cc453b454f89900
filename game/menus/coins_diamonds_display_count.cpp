/*
 * Copies the stored coin and diamond counts into two independent texts. They are read afresh on
 * each update, so a change made by another component shows without any notification.
 */
#include "game/menus/coins_diamonds_display_count.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void CoinsDiamondsDisplayCount::update() {
  if (rw::ui::Text* coins = CoinsCountDisplay.get()) {
    coins->text = std::to_string(engine().prefs().getInt(keys::TotalCoins));
  }
  if (rw::ui::Text* diamonds = DiamondsCountDisplay.get()) {
    diamonds->text = std::to_string(engine().prefs().getInt(keys::TotalDiamonds));
  }
}

}  // namespace ringway
