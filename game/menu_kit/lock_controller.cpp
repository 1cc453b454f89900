/*
 * Keeps one purchase lock in the preference store. Enabling the component reads the balance, opens
 * a free item, then draws the price text and the padlock from what is stored. Purchase takes the
 * price off the stored balance, writes the key and redraws both.
 */
#include "game/menu_kit/lock_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void LockController::describe(rw::TypeBuilder<LockController>& type) {
  type.op("PriceDisplay", &LockController::PriceDisplay)
      .op("Unlock", &LockController::Unlock)
      .op("Purchase", &LockController::Purchase);
}

std::string LockController::key() const {
  return keys::lock(prefix, id);
}

void LockController::onEnable() {
  rw::PreferenceStore& prefs = engine().prefs();
  totalCoins = prefs.getInt(keys::TotalCoins);
  // Written before the key is read below, so a free item shows no padlock even the first time.
  if (price <= 0) {
    prefs.setInt(key(), 1);
  }
  PriceDisplay();
  Unlock(prefs.getInt(key()) == 0);
}

void LockController::PriceDisplay() {
  const int coins = engine().prefs().getInt(keys::TotalCoins);
  if (rw::ui::Text* label = priceText.get()) {
    // With a price of 500, a balance of 320 gives "320/500" and one of 900 gives "500/500".
    label->text = std::to_string(coins >= price ? price : coins) + "/" + std::to_string(price);
  }
}

void LockController::Unlock(bool locked) {
  islocked = locked;
  if (rw::GameObject* padlock = lockImage.get()) {
    padlock->setActive(locked);
  }
}

void LockController::Purchase() {
  rw::PreferenceStore& prefs = engine().prefs();
  // The balance stops at 0 but the item opens anyway: 300 coins and a price of 500 leave 0.
  totalCoins = std::max(0, prefs.getInt(keys::TotalCoins) - price);
  prefs.setInt(keys::TotalCoins, totalCoins);
  engine().log().info("prefix " + prefix + " id " + std::to_string(id));
  prefs.setInt(key(), 1);
  Unlock(false);
  PriceDisplay();
}

}  // namespace ringway
