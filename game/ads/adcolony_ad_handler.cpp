/*
 * Runs AdColony interstitials, rewarded loads and banners over the SDK found through the engine's
 * ad framework, and keeps what has loaded in static fields. `InitializeAdColony` only installs the
 * event handlers; `ConfigureAds` starts the SDK, so the handlers should be in place and `AppID`
 * and `InterstitialZoneID` set before it is called. From then on events drive the interstitial
 * cycle: a load fills `Ad`, a show marks it expired and a close requests the next one.
 */
#include "game/ads/adcolony_ad_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/number_text.hpp"

namespace ringway {

std::optional<AdColonyInterstitial> AdColonyAdHandler::Ad;
std::optional<AdColonyAdView> AdColonyAdHandler::adView;
std::string AdColonyAdHandler::AppID;
std::string AdColonyAdHandler::InterstitialZoneID;

namespace {

// Gives null when the engine has no ad framework; callers then skip the SDK call instead of
// failing.
AdNetworkSdk* sdkOf(rw::Engine& engine) {
  AdFramework* framework = adFramework(engine);
  return framework != nullptr ? &framework->networks().adColonySdk() : nullptr;
}

}  // namespace

// Static fields outlive every component and engine, so a new run would otherwise start with the
// previous run's advertisements and ids. The handlers already installed on an SDK are left as they
// are.
void AdColonyAdHandler::ResetSharedState() {
  Ad.reset();
  adView.reset();
  AppID.clear();
  InterstitialZoneID.clear();
}

void AdColonyAdHandler::describe(rw::TypeBuilder<AdColonyAdHandler>& type) {
  // Registers the instance wrappers by name; each passes the component's own engine to the static
  // operation it is named after.
  type.op("ConfigureAdsNonStatic", &AdColonyAdHandler::ConfigureAdsNonStatic)
      .op("RequestAdCurrencyNonStatic", &AdColonyAdHandler::RequestAdCurrencyNonStatic)
      .op("RequestAdBannerNonStatic", &AdColonyAdHandler::RequestAdBannerNonStatic)
      .op("ShowBannerNonStatic", &AdColonyAdHandler::ShowBannerNonStatic)
      .op("HideBannerNonStatic", &AdColonyAdHandler::HideBannerNonStatic)
      .op("HasBannerNonStatic", &AdColonyAdHandler::HasBannerNonStatic)
      .op("RequestAdInterNonStatic", &AdColonyAdHandler::RequestAdInterNonStatic)
      .op("HasPreloadedInterNonStatic", &AdColonyAdHandler::HasPreloadedInterNonStatic)
      .op("PlayAdNonStatic", &AdColonyAdHandler::PlayAdNonStatic);
}

// Installs the handlers only; the SDK is not started until `ConfigureAds` runs.
void AdColonyAdHandler::start() {
  InitializeAdColony(engine());
}

void AdColonyAdHandler::InitializeAdColony(rw::Engine& engine) {
  AdNetworkSdk* sdk = sdkOf(engine);
  if (sdk == nullptr) {
    return;
  }
  rw::Log& log = engine.log();
  AdSdkEvents events;
  // The handlers keep references to the engine and its log, so both must outlive any event the SDK
  // can still deliver.
  events.initialized = [&engine, &log] {
    log.info("AdColony.Ads.OnConfigurationCompleted called");
    // Only the interstitial zone comes from the settings and only it is requested here; with
    // none given there is nothing to ask for.
    if (!InterstitialZoneID.empty()) {
      RequestAdInter(engine);
    } else {
      log.info("No Zone Added");
    }
  };
  events.interstitialLoaded = [&log] {
    log.info("AdColony.Ads.OnRequestInterstitial called");
    // The event carries no zone, so the id comes from the shared field as it stands on delivery.
    // Assigning a new value also clears the expired flag of the advertisement shown before.
    Ad = AdColonyInterstitial{InterstitialZoneID, false};
  };
  events.loadFailedFor = [&log](const std::string& zone, const std::string& /*reason*/) {
    log.info("AdColony.Ads.OnRequestInterstitialFailedWithZone called, zone: " + zone);
  };
  events.interstitialShown = [&log] {
    log.info("AdColony.Ads.OnOpened called");
    // The advertisement is flagged rather than dropped, which lets the closed handler report the
    // flag. It stays in `Ad` until a later load replaces it, or an expiry event or
    // `ResetSharedState` clears it.
    if (Ad) {
      Ad->expired = true;
    }
  };
  events.interstitialClosed = [&engine, &log] {
    log.info("AdColony.Ads.OnClosed called, expired: " + flagText(Ad && Ad->expired));
    RequestAdInter(engine);
  };
  events.interstitialExpired = [&log] {
    log.info("AdColony.Ads.OnExpiring called");
    // Emptying `Ad` makes the next `PlayAd` request a fresh advertisement instead of showing this
    // one. Nothing is requested here.
    Ad.reset();
  };
  events.bannerLoaded = [] { adView = AdColonyAdView{std::string(BannerZoneID)}; };
  events.bannerFailed = [&log](const std::string&) { log.info("Banner ad failed to load"); };
  sdk->setEvents(std::move(events));
}

void AdColonyAdHandler::ConfigureAds(rw::Engine& engine) {
  rw::Log& log = engine.log();
  log.info("**** Configure ADC SDK ****");
  // The same options for every player: a user id, every orientation and one custom option.
  log.info("AdColony options: user_id=ringway-player, orientation=all, ringway_build=1; zones " +
           InterstitialZoneID + ", " + std::string(CurrencyZoneID));
  // Completion is reported through the `initialized` handler, which makes the first interstitial
  // request.
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->initialize(AppID);
  }
}

bool AdColonyAdHandler::HasPreloadedInter() {
  return Ad.has_value();
}

void AdColonyAdHandler::PlayAd(rw::Engine& engine) {
  // With nothing loaded this call only starts a load and shows nothing; once the loaded event has
  // filled `Ad`, a later call can show it.
  if (!Ad) {
    RequestAdInter(engine);
    return;
  }
  engine.log().info("AdColony APP ID" + AppID);
  engine.log().info("AdColony APP ID" + InterstitialZoneID);
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->showInterstitial();
  }
}

void AdColonyAdHandler::RequestAdInter(rw::Engine& engine) {
  engine.log().info("**** Request Ad  Interstetial Zone****");
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->loadInterstitial(InterstitialZoneID);
  }
}

void AdColonyAdHandler::RequestAdCurrency(rw::Engine& engine) {
  engine.log().info("**** Request Ad ****");
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->loadRewarded(std::string(CurrencyZoneID));
  }
}

void AdColonyAdHandler::RequestAdBanner(rw::Engine& engine) {
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->loadBanner(std::string(BannerZoneID), BannerPosition::TopLeft);
  }
}

void AdColonyAdHandler::ShowBanner(rw::Engine& engine) {
  // The first call only requests the banner. `adView` is filled by the loaded event, which does
  // not show the strip, so another call is needed after that.
  if (!adView) {
    RequestAdBanner(engine);
    return;
  }
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->showBanner();
  }
}

void AdColonyAdHandler::HideBanner(rw::Engine& engine) {
  // Without a loaded view there is nothing to hide; a load still under way is not cancelled and
  // can fill `adView` afterwards.
  if (!adView) {
    return;
  }
  if (AdNetworkSdk* sdk = sdkOf(engine)) {
    sdk->hideBanner();
  }
}

bool AdColonyAdHandler::HasBanner() {
  return adView.has_value();
}

void AdColonyAdHandler::ConfigureAdsNonStatic() {
  ConfigureAds(engine());
}
void AdColonyAdHandler::RequestAdCurrencyNonStatic() {
  RequestAdCurrency(engine());
}
void AdColonyAdHandler::RequestAdBannerNonStatic() {
  RequestAdBanner(engine());
}
void AdColonyAdHandler::ShowBannerNonStatic() {
  ShowBanner(engine());
}
void AdColonyAdHandler::HideBannerNonStatic() {
  HideBanner(engine());
}
bool AdColonyAdHandler::HasBannerNonStatic() {
  const bool has = HasBanner();
  engine().log().info("Has Banner " + flagText(has));
  return has;
}
void AdColonyAdHandler::RequestAdInterNonStatic() {
  RequestAdInter(engine());
}
bool AdColonyAdHandler::HasPreloadedInterNonStatic() {
  const bool has = HasPreloadedInter();
  engine().log().info("Has Preloaded Inter" + flagText(has));
  return has;
}
void AdColonyAdHandler::PlayAdNonStatic() {
  PlayAd(engine());
}

}  // namespace ringway
