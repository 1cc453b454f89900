/*
 * Connects the Vungle SDK to the game, turning its events into log lines. `Initialize` registers
 * the handlers, starts the SDK and requests the one placement; the other two calls ask about that
 * interstitial and show it. The SDK is looked up through the engine on each call, so the functions
 * keep no state here.
 */
#include "game/ads/vungle_ad_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/number_text.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

// Null when the engine has no ad framework; the callers then do nothing or answer false.
AdNetworkSdk* sdkOf(rw::Engine& engine) {
  AdFramework* framework = adFramework(engine);
  return framework != nullptr ? &framework->networks().vungleSdk() : nullptr;
}

}  // namespace

void VungleAdHandler::Initialize(rw::Engine& engine) {
  rw::Log& log = engine.log();
  log.info("Register Vungle Android ID  With " + ZOLTSettings::getVUNGLE_APP_ID_ANDROID());
  log.info("Register Vungle iOS ID  With " + ZOLTSettings::getVUNGLE_APP_ID_IOS());
  AdNetworkSdk* sdk = sdkOf(engine);
  if (sdk == nullptr) {
    return;
  }
  const std::string placement = ZOLTSettings::getVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID();
  AdSdkEvents events;
  // The handlers outlive this call, so they copy `placement`, a local. They hold `log` by
  // reference, so the engine's log must outlive them.
  events.interstitialShown = [&log, placement] {
    log.info("Ad " + placement + " is starting!  Pause your game  animation or sound here.");
  };
  // The event carries no details, so the clicked and completed values are fixed.
  events.interstitialClosed = [&log, placement] {
    log.info("Ad finixxxshed - placementID " + placement + ", was call to action clicked:" + flagText(false) +
             ", is completed view:" + flagText(true));
  };
  events.interstitialLoaded = [&log, placement] {
    log.info("Ad's playable state has been changed! placementID " + placement + ". Now: " + flagText(true));
  };
  events.interstitialExpired = [&log, placement] {
    log.info("Ad's playable state has been changed! placementID " + placement + ". Now: " + flagText(false));
  };
  events.initialized = [&log] { log.info("SDK initialized"); };
  // Registered before `initialize`, so the initialised event finds its handler.
  sdk->setEvents(std::move(events));
  // The Android identifiers are used here whatever the platform; the iOS ones are only logged.
  sdk->initialize(ZOLTSettings::getVUNGLE_APP_ID_ANDROID());
  // Vungle caches its placement by itself once started.
  sdk->loadInterstitial(placement);
}

bool VungleAdHandler::HasCachedAd(rw::Engine& engine) {
  engine.log().info("Testing Cached Ad With Placement Reference Android ID: " +
                    ZOLTSettings::getVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID());
  engine.log().info("Testing Cached Ad With Placement Reference iOS ID: " +
                    ZOLTSettings::getVUNGLE_PLACEMENT_REFERENCE_ID_IOS());
  AdNetworkSdk* sdk = sdkOf(engine);
  return sdk != nullptr && sdk->interstitialReady();
}

void VungleAdHandler::ShowVideoAd(rw::Engine& engine) {
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->showInterstitial();
  }
}

}  // namespace ringway
