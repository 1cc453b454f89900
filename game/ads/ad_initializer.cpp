// The ad controller's shared state, its registration and its start-up sequence.
#include "game/ads/ad_initializer.hpp"

#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/number_text.hpp"
#include "game/ads/vungle_ad_handler.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"

namespace ringway {

AdSharedState AdInitializer::Shared;

namespace {

void logAssetReports(rw::Log& log) {
  for (const std::string& line : ZOLTSettings::TakeLoadReport()) {
    log.warning(line);
  }
  for (const std::string& line : ZOLTGameplaySettings::TakeLoadReport()) {
    log.warning(line);
  }
}

}  // namespace

// Binds the operations that need a controller object. `onAppLovinEventReceived` has to keep this
// exact name, because `LoadAds` sends its message by that string.
void AdInitializer::describe(rw::TypeBuilder<AdInitializer>& type) {
  type.op("ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic)
      .op("ShowStartButtonPressAddNonStatic", &AdInitializer::ShowStartButtonPressAddNonStatic)
      .op("ShowSelectionScreenEntredAdNonStatic", &AdInitializer::ShowSelectionScreenEntredAdNonStatic)
      .op("ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic)
      .op("ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic)
      .op("ShowGameCompleteScreenAddNonStatic", &AdInitializer::ShowGameCompleteScreenAddNonStatic)
      .op("ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic)
      .op("ShowBackToMainMenuScreenAddNonStatic", &AdInitializer::ShowBackToMainMenuScreenAddNonStatic)
      .op("ShowMainMenuExitDialogueAddNonStatic", &AdInitializer::ShowMainMenuExitDialogueAddNonStatic)
      .op("ShowGameplayExitDialogueAddNonStatic", &AdInitializer::ShowGameplayExitDialogueAddNonStatic)
      .op("ShowBannerViewNonStatic", &AdInitializer::ShowBannerViewNonStatic)
      .op("HideBannerViewNonStatic", &AdInitializer::HideBannerViewNonStatic)
      .op("StartGamePlay", &AdInitializer::StartGamePlay)
      .op("InitializeApplicationBrand", &AdInitializer::InitializeApplicationBrand)
      .op("onAppLovinEventReceived", &AdInitializer::onAppLovinEventReceived);
}

// Binds the operations that need no controller, so they can be called by type and method name
// while no scene holds one.
void AdInitializer::describe(rw::StaticOperations& operations) {
  constexpr std::string_view T = "AdInitializer";
  operations.add(T, "ShowGameStartedAdd", &AdInitializer::ShowGameStartedAdd);
  operations.add(T, "ShowStartButtonPressAdd", &AdInitializer::ShowStartButtonPressAdd);
  operations.add(T, "ShowSelectionScreenEntredAd", &AdInitializer::ShowSelectionScreenEntredAd);
  operations.add(T, "ShowGamePlayStartAdd", &AdInitializer::ShowGamePlayStartAdd);
  operations.add(T, "ShowGamePausedAdd", &AdInitializer::ShowGamePausedAdd);
  operations.add(T, "ShowGameCompleteScreenAdd", &AdInitializer::ShowGameCompleteScreenAdd);
  operations.add(T, "ShowGameFaillScreenAdd", &AdInitializer::ShowGameFaillScreenAdd);
  operations.add(T, "ShowBackToMainMenuScreenAdd", &AdInitializer::ShowBackToMainMenuScreenAdd);
  operations.add(T, "ShowMainMenuExitDialogueAdd", &AdInitializer::ShowMainMenuExitDialogueAdd);
  operations.add(T, "ShowGameplayExitDialogueAdd", &AdInitializer::ShowGameplayExitDialogueAdd);
  operations.add(T, "ShowBannerView", &AdInitializer::ShowBannerView);
  operations.add(T, "HideBannerView", &AdInitializer::HideBannerView);
  operations.add(T, "CanShowUnityAdIncentivized", &AdInitializer::CanShowUnityAdIncentivized);
  operations.add(T, "ShowUnityAdIncentivizedGetCoins", &AdInitializer::ShowUnityAdIncentivizedGetCoins);
  operations.add(T, "ShowUnityAdIncentivized", &AdInitializer::ShowUnityAdIncentivized);
  operations.add(T, "MoreAppsButtonPress", &AdInitializer::MoreAppsButtonPress);
  operations.add(T, "FBButtonClick", &AdInitializer::FBButtonClick);
  operations.add(T, "TwitterButtonClick", &AdInitializer::TwitterButtonClick);
  operations.add(T, "GPlusButtonClick", &AdInitializer::GPlusButtonClick);
  operations.add(T, "PrivacyPolicyButtonPress", &AdInitializer::PrivacyPolicyButtonPress);
  operations.add(T, "RateUsButtonPress", &AdInitializer::RateUsButtonPress);
  operations.add(T, "ShowCBMoreApps", &AdInitializer::ShowCBMoreApps);
  operations.add(T, "LogFlurryEvent", &AdInitializer::LogFlurryEvent);
}

void AdInitializer::awake() {
  // A scene's display points may run in the start of any of its components, before this one's
  // start: the controller is the scene's from the moment the scene is built.
  intance = handleAs<AdInitializer>();
}

// Starts the ad sequence, or just takes over as the current controller when an earlier one has
// finished it. This method only begins the work with a routine that reads the online settings.
// `AdFileDidLoaded` carries on with the brand, and `InitializeAndLoadAllAds` sets the ids and
// starts the networks, each on whichever controller is current by then.
void AdInitializer::start() {
  intance = handleAs<AdInitializer>();
  // `LoadAds` sets this flag, so a scene change before that point lets the next controller run the
  // sequence again from the top.
  if (initialized) {
    return;
  }
  rw::Engine& e = engine();
  if (adFramework(e) == nullptr) {
    e.log().error("Error Initializing Ads: the ad framework is not installed in this session");
    return;
  }
  // A settings failure is logged and ends here, so the scene runs on without ads. Only exceptions
  // derived from `std::exception` are caught.
  try {
    SelectedBrand = ZOLTSettings::Instance().Brand;
    InitializeSettings(e);
    logAssetReports(e.log());
    AdvertisementHandler::GetInstance(e);
    // Spelt so on purpose: readers of the log (the start-up test among them) look for this exact line.
    e.log().info("Tryng Onlien File Read");
    startRoutine("LoadAdvertisementSettingsOnline", AdvertisementHandler::LoadAdvertisementSettingsOnline(e));
    e.log().info("Ads Are Initialized " + flagText(initialized));
  } catch (const std::exception& error) {
    e.log().error(std::string("Error Initializing Ads: ") + error.what());
  }
}

// Applies the gameplay asset to the platform and the preferences. The stored level total is
// overwritten on each run of this method, so the asset's value wins over whatever was saved.
void AdInitializer::InitializeSettings(rw::Engine& engine) {
  engine.log().info("Initializing Frame Rate");
  const ZOLTGameplaySettings& settings = ZOLTGameplaySettings::Instance();
  engine.platform().setVSyncCount(static_cast<int>(settings.vSync));
  engine.platform().setTargetFrameRate(settings.TargetFrameRate);
  engine.prefs().setInt(keys::TotalLevels, settings.TotalLevels);
}

// Carries the sequence on to the brand file using the current controller, which need not be the
// one that started it. `intance` is a handle and gives null once its controller is destroyed; then
// the chain stops here with an error.
void AdInitializer::AdFileDidLoaded(rw::Engine& engine) {
  if (AdInitializer* host = intance.get()) {
    host->InitializeApplicationBrand();
  } else {
    engine.log().error("No Ad Controller Is Left To Read The Brand File");
  }
}

// The brand name is read at the moment of the call, so `ApplicationBrandNameSTR` has to be filled
// in before this runs.
void AdInitializer::InitializeApplicationBrand() {
  rw::Engine& e = engine();
  startRoutine("GetBrandDetailOnline", AdvertisementHandler::GetBrandDetailOnline(
                                           e, AdvertisementHandler::GetInstance(e).ApplicationBrandNameSTR));
}

// Ids come first: `LoadAds` hands the fields filled by `InitializeIds` to the networks. The log
// lines mark the order of steps, not their success, since without a controller each step logs an
// error and returns normally.
void AdInitializer::InitializeAndLoadAllAds(rw::Engine& engine) {
  engine.log().info("Will Initialize ads now");
  InitializeIdsStatic(engine);
  engine.log().info("All Ad Ids Are Initialized");
  LoadAdsStatic(engine);
  engine.log().info("All Ads Are Loaded");
}

void AdInitializer::InitializeIdsStatic(rw::Engine& engine) {
  if (AdInitializer* host = intance.get()) {
    host->InitializeIds();
  } else {
    engine.log().error("No Ad Controller To Take The Ad Ids");
  }
}

void AdInitializer::LoadAdsStatic(rw::Engine& engine) {
  if (AdInitializer* host = intance.get()) {
    host->LoadAds();
  } else {
    engine.log().error("No Ad Controller To Load The Ads");
  }
}

// Copies the ids and the delay out of the settings asset without starting a network. These are
// snapshots, so a later change in the settings does not reach them until this runs again.
void AdInitializer::InitializeIds() {
  rw::Log& log = engine().log();
  FLURRY_API_ANDROID = ZOLTSettings::getFLURRY_API_ANDROID();
  FLURRY_API_IOS = ZOLTSettings::getFLURRY_API_IOS();
  AD_SHOW_DELAY = ZOLTSettings::getAD_SHOW_DELAY();
  log.info("Delay in Ads" + numberText(AD_SHOW_DELAY));
  UNITY_ADS = ZOLTSettings::getUNITY_ADS_ANDROID();
  UNITY_PROJECT_ID = ZOLTSettings::getUNITY_PROJECT_ID_ANDROID();
  adUnitId = ZOLTSettings::getAD_UNIT_ID_ANDROID();
  adUnitIdIntestetial = ZOLTSettings::getAD_UNIT_ID_INTERSTETIAL_ANDROID();
  AdColonyAdHandler::AppID = ZOLTSettings::getADCOLONY_APP_ID_ANDROID();
  AdColonyAdHandler::InterstitialZoneID = ZOLTSettings::getADCOLONY_APP_ZONE_ID_ANDROID();
  log.info("InterstitialZoneID ID " + AdColonyAdHandler::InterstitialZoneID);
}

// Starts the networks one after another with the ids from `InitializeIds`. The callbacks set here
// capture the engine and not the controller, so they keep working after the scene that ran this is
// gone; they look up what they need when they fire.
void AdInitializer::LoadAds() {
  rw::Engine& e = engine();
  rw::Log& log = e.log();
  AdFramework* framework = adFramework(e);
  if (framework == nullptr) {
    log.error("The ad framework is not installed; no network is started");
    return;
  }
  AdNetworks& networks = framework->networks();
  log.info("FLURRY_API_ANDROID " + FLURRY_API_ANDROID);
  log.info("FLURRY_API_IOS " + FLURRY_API_IOS);
  log.info("UNITY_ADS " + UNITY_ADS);
  log.info("UNITY_PROJECT_ID " + UNITY_PROJECT_ID);
  log.info("adUnitId " + adUnitId);
  log.info("adUnitIdIntestetial " + adUnitIdIntestetial);
  log.info("Chartboost App ID " + framework->chartboostSettings().AndroidAppId);
  log.info("AdColony App ID " + AdColonyAdHandler::AppID);
  log.info("AdColony Zone ID " + AdColonyAdHandler::InterstitialZoneID);
  // Set before the networks start, so a `start` in a later scene does not repeat the sequence even
  // when one of them fails to deliver an ad.
  initialized = true;

  // The notice dialogs decide from the values the settings file gave (update, privacy,
  // information); a build without them has nothing to decide.
  callStatic(e, "NoticeDialogues", "DecideNotices");

  AllowedChartboostInitialization = true;
  ChartboostAdapter& chartboost = networks.chartboost();
  chartboost.Remove();
  chartboost.Create(framework->chartboostSettings());
  chartboost.CacheMoreApps(ChartboostAdapter::DefaultLocation);
  log.info("I am Caching Chartboost");
  chartboost.CacheInterstitial(ChartboostAdapter::DefaultLocation);
  // A dismissed or clicked ad is used up, so both events ask for the next one at the same
  // location.
  chartboost.DidDismissInterstitial = [&e](const std::string& location) { CacheChartboost(e, location); };
  chartboost.DidClickInterstitial = [&e](const std::string& location) { CacheChartboost(e, location); };

  AppLovinAdapter& appLovin = networks.appLovin();
  // Without a selected brand the key is empty.
  appLovin.SetSdkKey(SelectedBrand ? SelectedBrand->AppLovinAppID : std::string());
  appLovin.InitializeSdk();
  appLovin.PreloadInterstitial();
  appLovin.SetAdPosition(BannerPosition::TopLeft);
  // Events go to whichever scene object carries this name when they arrive, as the SDK's
  // messages do.
  appLovin.SetEventReceiver([&e, receiver = gameObject().name()](const std::string& event) {
    // `receiver` is a copy of the name, so no pointer to this object is held. If no object has
    // that name when the event arrives, the event is dropped.
    if (rw::GameObject* object = e.find(receiver)) {
      rw::Value text{event};
      object->sendMessage("onAppLovinEventReceived", rw::Args(&text, 1), false);
    }
  });

  AdColonyAdHandler::InitializeAdColony(e);
  AdColonyAdHandler::ConfigureAds(e);
  VungleAdHandler::Initialize(e);

  framework->screenData().keepScreenOn = true;
  log.info("Adinitializer Initialized " + flagText(initialized));

  log.info("Initializing Ads");
  // `UNITY_ADS` is what goes in as the game id; `UNITY_PROJECT_ID` is logged above and not used
  // for this.
  LoadUnityAds(e, UNITY_ADS);
  networks.admob().Initialize();
  CreateInterstitial(e);
  CreateAdmobBanner(e);
  // `CreateAdmobBanner` already asked for the ad, so hiding it here lets it load without being on
  // screen.
  if (auto banner = bannerView.lock()) {
    banner->Hide();
  }
  networks.appLovin().ShowAd();
}

void AdInitializer::LoadUnityAds(rw::Engine& engine, const std::string& gameId) {
  if (AdFramework* framework = adFramework(engine)) {
    framework->networks().unityAds().Initialize(gameId);
  }
}

// Sets up a new AdMob interstitial and asks for its first ad. The handlers are attached before the
// request so that no result can arrive unheard.
void AdInitializer::CreateInterstitial(rw::Engine& engine) {
  engine.log().info("Creating Admob Interstetial");
  AdFramework* framework = adFramework(engine);
  if (framework == nullptr) {
    return;
  }
  // Falls back to the settings asset, the source `InitializeIds` reads too, when no controller is
  // alive.
  const std::string unit =
      intance ? intance->adUnitIdIntestetial : ZOLTSettings::getAD_UNIT_ID_INTERSTETIAL_ANDROID();
  auto created = framework->networks().admob().CreateInterstitial(unit);
  created->OnAdClosed = [&engine] { OnInterClosed(engine); };
  created->OnAdLoaded = [&engine] { OnInterDidLoaded(engine); };
  created->OnAdFailedToLoad = [&engine](const std::string&) { OnInterFailedToLoad(engine); };
  // A weak reference: once `created` goes out of scope, another owner must keep the ad alive, and
  // `RequestInterstetial` does nothing when it has expired.
  interstitial = created;
  RequestInterstetial(engine);
}

void AdInitializer::RequestInterstetial(rw::Engine& engine) {
  engine.log().info("Requesting Admob Interstetial");
  if (auto live = interstitial.lock()) {
    live->LoadAd();
  }
}

// Closes the loop: each shown ad, once closed, requests its successor on the same object.
void AdInitializer::OnInterClosed(rw::Engine& engine) {
  engine.log().info("Inter did closed....");
  RequestInterstetial(engine);
}

void AdInitializer::OnInterDidLoaded(rw::Engine& engine) {
  engine.log().info("Inter did Loaded....");
}

// Only logged; no new request starts here, so a failing network is not asked again in a loop.
void AdInitializer::OnInterFailedToLoad(rw::Engine& engine) {
  engine.log().info("Inter did Failed To Load....");
}

// Unlike the interstitial, the banner is loaded directly and gets no reload on close; the failure
// handler is attached before loading.
void AdInitializer::CreateAdmobBanner(rw::Engine& engine) {
  engine.log().info("Requesting Banner");
  AdFramework* framework = adFramework(engine);
  if (framework == nullptr) {
    return;
  }
  const std::string unit = intance ? intance->adUnitId : ZOLTSettings::getAD_UNIT_ID_ANDROID();
  auto created = framework->networks().admob().CreateBannerView(unit, BannerPosition::Top);
  created->OnAdFailedToLoad = [&engine](const std::string&) { OnBannerFailedToLoad(engine); };
  bannerView = created;
  created->LoadAd();
}

// The framework is looked up when the event arrives; without one the call only logs.
void AdInitializer::CacheChartboost(rw::Engine& engine, const std::string& location) {
  engine.log().info("I am Caching Chartboost");
  if (AdFramework* framework = adFramework(engine)) {
    framework->networks().chartboost().CacheInterstitial(location);
  }
}

}  // namespace ringway
