/*
 * Shows and changes the coin balance, with the preference store as the authority. The text is
 * refreshed from the store on each update, and an addition reads the store and writes back to it.
 * TotalCoins is only a copy, so coins spent elsewhere reach the text but not that field.
 */
#include "game/menus/coins_controller.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void CoinsController::describe(rw::TypeBuilder<CoinsController>& type) {
  type.op("Add_Coins", &CoinsController::Add_Coins).op("Subtract_Coins", &CoinsController::Subtract_Coins);
}

void CoinsController::awake() {
  TotalCoins = engine().prefs().getInt(keys::TotalCoins);
}

void CoinsController::start() {
  if (rw::GameObject* anim = CoinsIncrementAnim.get()) {
    anim->setActive(false);
  }
}

void CoinsController::update() {
  if (rw::ui::Text* text = CoinsText.get()) {
    text->text = std::to_string(engine().prefs().getInt(keys::TotalCoins));
  }
}

// A negative value lowers the balance, which may then go below zero.
void CoinsController::Add_Coins(int value) {
  // The sum is taken in 64 bits and held at the ends of the int range rather than wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(engine().prefs().getInt(keys::TotalCoins)) + value;
  // For example, 2147483600 + 100 is 2147483700 and is held at 2147483647, so the narrowing cast
  // cannot lose anything.
  const auto balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  engine().prefs().setInt(keys::TotalCoins, balance);
  TotalCoins = balance;
}

void CoinsController::Subtract_Coins(int /*value*/) {}

}  // namespace ringway
