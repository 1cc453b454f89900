/*
 * Repeats the ready test every late update, shows or hides `UI` to match, and forwards the press,
 * bound by name as an operation, to the rewarded video.
 */
#include "game/ads/watch_video_get_coins.hpp"

#include "engine/core/game_object.hpp"
#include "game/ads/ad_initializer.hpp"

namespace ringway {

void WatchVideoGetCoins::describe(rw::TypeBuilder<WatchVideoGetCoins>& type) {
  type.op("WatchVideoAndGetCoins", &WatchVideoGetCoins::WatchVideoAndGetCoins);
}

void WatchVideoGetCoins::lateUpdate() {
  rw::GameObject* ui = UI.get();
  if (ui == nullptr) {
    return;
  }
  CanShow = AdInitializer::CanShowUnityAdIncentivized(engine());
  // `setActive` runs only when the state differs, not every frame.
  if (ui->activeSelf() != CanShow) {
    ui->setActive(CanShow);
  }
}

void WatchVideoGetCoins::WatchVideoAndGetCoins() {
  AdInitializer::ShowUnityAdIncentivizedGetCoins(engine());
}

}  // namespace ringway
