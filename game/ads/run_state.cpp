/*
 * Resets static ad state through each owner's own reset function and zeroes the menu counter
 * directly, since statics outlive an engine.
 */
#include "game/ads/run_state.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void resetRunState() {
  AdInitializer::ResetSharedState();
  AdColonyAdHandler::ResetSharedState();
  AdvertisementHandler::ResetInstance();
  ZOLTApplication::MainMenuDisplayCount = 0;
}

}  // namespace ringway
