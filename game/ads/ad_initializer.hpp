#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/ad_shared_state.hpp"
#include "game/ads/admob_adapter.hpp"
#include "game/ads/advertisement_type.hpp"
#include "game/ads/application_brand.hpp"
#include "game/ads/icon_ad.hpp"

namespace ringway {

/// The ad controller. The first one to start in a run starts the framework (settings file,
/// brand, networks); every one that starts becomes `intance`, the host of the downloads and the
/// owner of the icon template. The display points are static operations named after the moment
/// they serve; each returns at once. Almost all state is static, so it survives scene changes.
///
/// Static operations take the engine as their first argument (as the engine's by-name static
/// operations do); `describe(rw::StaticOperations&)` registers them as "AdInitializer.<name>".
class AdInitializer : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AdInitializer";
  static void describe(rw::TypeBuilder<AdInitializer>& type);
  static void describe(rw::StaticOperations& operations);

  /// Coins paid for a rewarded video watched to the end.
  static constexpr int CoinsPerVideo = 1000;

  // --- shared state, for the run; never stored ---
  /// Every field, with its start value, in one aggregate: a new run is `Shared = {}`.
  static AdSharedState Shared;
  // The framework's classes reach each field as a static of the controller, by the name the
  // field has there (`AdInitializer::initialized`); these name the fields of `Shared`.
  static inline bool& DailyRewardCheck = Shared.DailyRewardCheck;
  static inline bool& AllowedChartboostInitialization = Shared.AllowedChartboostInitialization;
  static inline bool& ShouldShowUpdateDialogue = Shared.ShouldShowUpdateDialogue;
  static inline bool& ShouldShowPrivacyDialogue = Shared.ShouldShowPrivacyDialogue;
  static inline bool& ShouldShowInformationDialogue = Shared.ShouldShowInformationDialogue;
  static inline bool& WillShowInformationDialogue = Shared.WillShowInformationDialogue;
  static inline std::string& InformationDialogueText = Shared.InformationDialogueText;
  static inline std::string& InformationDialogueHeading = Shared.InformationDialogueHeading;
  static inline float& InformationDialogueVersion = Shared.InformationDialogueVersion;
  static inline bool& WillShowPrivacyDialogue = Shared.WillShowPrivacyDialogue;
  static inline float& UpdateDialogueVersion = Shared.UpdateDialogueVersion;
  static inline std::string& UpdateDialogueText = Shared.UpdateDialogueText;
  static inline std::string& PrivacyDialogueText = Shared.PrivacyDialogueText;
  static inline std::string& PrivacyDialogueURL = Shared.PrivacyDialogueURL;
  static inline int& UpdateDialogueSkipCount = Shared.UpdateDialogueSkipCount;
  static inline bool& WillShowUpdateDialogueOnMainMenu = Shared.WillShowUpdateDialogueOnMainMenu;
  static inline int& TotalFailuresToTest = Shared.TotalFailuresToTest;
  static inline int& CurrentFailureIndex = Shared.CurrentFailureIndex;
  static inline float& AD_SHOW_DELAY = Shared.AD_SHOW_DELAY;
  static inline SdkLink<AdmobInterstitial>& interstitial = Shared.interstitial;
  static inline SdkLink<AdmobBannerView>& bannerView = Shared.bannerView;
  static inline bool& initialized = Shared.initialized;
  // Spelt so on purpose: the ad framework's classes all reach the shared instance as `intance`.
  static inline rw::Handle<AdInitializer>& intance = Shared.intance;
  static inline double& LastTime = Shared.LastTime;
  static inline std::vector<IconAd>& Icons = Shared.Icons;
  static inline float& DelayPerIconAd = Shared.DelayPerIconAd;
  static inline std::optional<ApplicationBrand>& SelectedBrand = Shared.SelectedBrand;
  /// Back to the values at program start (a new run); `resetRunState` calls it with the
  /// framework's other run-long state.
  static void ResetSharedState() { Shared = AdSharedState{}; }

  // --- instance fields ---
  /// Builds the icon advertisement; set by the scene.
  rw::Template IconAdGO;
  std::string FLURRY_API_ANDROID;
  std::string FLURRY_API_IOS;
  std::string UNITY_ADS;
  std::string UNITY_PROJECT_ID;
  std::string adUnitId;
  std::string adUnitIdIntestetial;

  void awake() override;
  void start() override;

  // --- start-up ---
  static void InitializeSettings(rw::Engine& engine);
  static void AdFileDidLoaded(rw::Engine& engine);
  void InitializeApplicationBrand();
  static void InitializeAndLoadAllAds(rw::Engine& engine);
  static void InitializeIdsStatic(rw::Engine& engine);
  void InitializeIds();
  static void LoadAdsStatic(rw::Engine& engine);
  void LoadAds();

  // --- display points ---
  static void ShowGameStartedAdd(rw::Engine& engine);
  static void ShowStartButtonPressAdd(rw::Engine& engine);
  // Spelt so on purpose: scene bindings and scenarios call "ShowSelectionScreenEntredAd" by name.
  static void ShowSelectionScreenEntredAd(rw::Engine& engine);
  static void ShowGamePlayStartAdd(rw::Engine& engine);
  static void ShowGamePausedAdd(rw::Engine& engine);
  static void ShowGameCompleteScreenAdd(rw::Engine& engine);
  // Spelt so on purpose: scene bindings and scenarios call "ShowGameFaillScreenAdd" by name.
  static void ShowGameFaillScreenAdd(rw::Engine& engine);
  static void ShowBackToMainMenuScreenAdd(rw::Engine& engine);
  static void ShowMainMenuExitDialogueAdd(rw::Engine& engine);
  static void ShowGameplayExitDialogueAdd(rw::Engine& engine);

  void ShowGameStartedAddNonStatic();
  void ShowStartButtonPressAddNonStatic();
  // Spelt so on purpose: registered under this name, after the static operation it calls.
  void ShowSelectionScreenEntredAdNonStatic();
  void ShowGamePlayStartAddNonStatic();
  void ShowGamePausedAddNonStatic();
  void ShowGameCompleteScreenAddNonStatic();
  // Spelt so on purpose: registered under this name, after the static operation it calls.
  void ShowGameFaillScreenAddNonStatic();
  void ShowBackToMainMenuScreenAddNonStatic();
  void ShowMainMenuExitDialogueAddNonStatic();
  void ShowGameplayExitDialogueAddNonStatic();
  void ShowBannerViewNonStatic();
  void HideBannerViewNonStatic();
  /// Hides the banner as play begins.
  void StartGamePlay();

  // --- choosing and showing ---
  static void ShowAdWithEventType(rw::Engine& engine, AdvertisementEventType t);
  static void ShowAdWithAdEvent(rw::Engine& engine, AdvertisementType typeToShow);
  static void ShowAdWithAdEventUnconditionally(rw::Engine& engine, AdvertisementType typeToShow);
  static void ShowAdmobIntestetial(rw::Engine& engine);
  static void ShowChartboost(rw::Engine& engine);
  static void ShowUnityAds(rw::Engine& engine);
  static void ShowAppLovinInterstetial(rw::Engine& engine);
  static void ShowAdColonyInterstetial(rw::Engine& engine);
  static void ShowVungleAd(rw::Engine& engine);
  static bool IncrementAndTestFailure(rw::Engine& engine);
  static AdvertisementType FindNextAdEventToShowOnAdEventFailure(rw::Engine& engine, AdvertisementType ae);
  static void ShowAdOnAdFailure(rw::Engine& engine, AdvertisementType ae);
  static void ShowIconAdWithEventType(rw::Engine& engine, AdvertisementEventType t);
  static void ShowIconAd(rw::Engine& engine);
  static void LogFlurryEvent(rw::Engine& engine, const std::string& e);

  // --- banners ---
  static void ShowBannerView(rw::Engine& engine);
  static void HideBannerView(rw::Engine& engine);
  static void OnBannerFailedToLoad(rw::Engine& engine);
  /// The AppLovin SDK's events arrive here, by name, on the receiving object.
  void onAppLovinEventReceived(const std::string& ev);
  static void ApplovinBannerFailed(rw::Engine& engine);

  // --- network objects and their callbacks ---
  static void CreateInterstitial(rw::Engine& engine);
  static void RequestInterstetial(rw::Engine& engine);
  static void OnInterClosed(rw::Engine& engine);
  static void OnInterDidLoaded(rw::Engine& engine);
  static void OnInterFailedToLoad(rw::Engine& engine);
  static void CreateAdmobBanner(rw::Engine& engine);
  static void CacheChartboost(rw::Engine& engine, const std::string& location);
  static void LoadUnityAds(rw::Engine& engine, const std::string& gameId);

  // --- rewarded video ---
  static bool CanShowUnityAdIncentivized(rw::Engine& engine);
  static void ShowUnityAdIncentivizedGetCoins(rw::Engine& engine);
  static void ShowUnityAdIncentivized(rw::Engine& engine);
  static void HandleShowResultGetCoins(rw::Engine& engine, RewardedResult result);
  static void HandleShowResult(rw::Engine& engine, RewardedResult result);
  static void PurchaseCoinsVideoPlay(rw::Engine& engine);

  // --- links ---
  static void MoreAppsButtonPress(rw::Engine& engine);
  static void FBButtonClick(rw::Engine& engine);
  static void TwitterButtonClick(rw::Engine& engine);
  static void GPlusButtonClick(rw::Engine& engine);
  static void PrivacyPolicyButtonPress(rw::Engine& engine);
  static void RateUsButtonPress(rw::Engine& engine);
  static void ShowCBMoreApps(rw::Engine& engine);
  static std::string GetbundleVersion();
  static std::string GetbundleIdentifier();
  static std::string GetproductName();
  /// The store's web page of the application, for `RateUsButtonPress`.
  static std::string StorePageUrl();
};

}  // namespace ringway
