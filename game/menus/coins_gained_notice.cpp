/*
 * Watches the stored balance and reports the first rise after Arm through the dialog. Each update
 * leaves the balance it saw in lastCoins_, which Arm takes as its baseline.
 */
#include "game/menus/coins_gained_notice.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/dialogs/message_dialog.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void CoinsGainedNotice::describe(rw::TypeBuilder<CoinsGainedNotice>& type) {
  type.op("Arm", &CoinsGainedNotice::Arm);
}

void CoinsGainedNotice::start() {
  lastCoins_ = engine().prefs().getInt(keys::TotalCoins);
}

void CoinsGainedNotice::Arm() {
  armed_ = true;
  before_ = lastCoins_;
  armedAt_ = engine().time().unscaledTime;
}

void CoinsGainedNotice::update() {
  const int coins = engine().prefs().getInt(keys::TotalCoins);
  if (armed_) {
    // Measured from the press: spending 100 of 200 coins and then gaining 50 gives 150, which is
    // no rise.
    if (coins > before_) {
      armed_ = false;
      if (MessageDialog* dialog = Dialog.get()) {
        dialog->Tell("You got " + std::to_string(coins - before_) + " free coins!");
      }
    } else if (engine().time().unscaledTime - armedAt_ > WaitSeconds) {
      // Disarmed so that coins earned later are not announced as the reward.
      armed_ = false;
    }
  }
  lastCoins_ = coins;
}

}  // namespace ringway
