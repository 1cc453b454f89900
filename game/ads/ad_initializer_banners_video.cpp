// Banners and the rewarded video.
#include <exception>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/unity_ads_adapter.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

AdNetworks* networksOf(rw::Engine& engine) {
  AdFramework* framework = adFramework(engine);
  return framework != nullptr ? &framework->networks() : nullptr;
}

}  // namespace

void AdInitializer::ShowBannerView(rw::Engine& engine) {
  if (AdNetworks* networks = networksOf(engine)) {
    networks->appLovin().ShowAd();
  }
}

void AdInitializer::HideBannerView(rw::Engine& engine) {
  // Either banner may be up after a fallback, so both are hidden. An exception from the AdMob one
  // is logged and does not reach the caller.
  if (AdNetworks* networks = networksOf(engine)) {
    networks->appLovin().HideAd();
  }
  try {
    if (auto banner = bannerView.lock()) {
      banner->Hide();
    }
  } catch (const std::exception& error) {
    engine.log().error(std::string("Exception Hiding Banner: ") + error.what());
  }
}

void AdInitializer::onAppLovinEventReceived(const std::string& ev) {
  rw::Log& log = engine().log();
  log.info("******Applovin Log Event******");
  log.info(ev);
  // Other events are only logged; this one starts the switch to AdMob.
  if (ev == AppLovinAdapter::BannerFailed) {
    ApplovinBannerFailed(engine());
  }
}

void AdInitializer::ApplovinBannerFailed(rw::Engine& engine) {
  engine.log().info("Applovin Banner Failed Trying To Show Admob Banner");
  try {
    if (auto banner = bannerView.lock()) {
      banner->Show();
    }
  } catch (const std::exception& error) {
    engine.log().error(std::string("Exception Hiding Banner: ") + error.what());
  }
}

void AdInitializer::OnBannerFailedToLoad(rw::Engine& engine) {
  engine.log().info("Admob Banner did Failed To Load.... Trying To Show Apploving Banner Ads");
  if (AdNetworks* networks = networksOf(engine)) {
    networks->appLovin().ShowAd();
  }
  // Hidden after AppLovin has been asked, so the two banners are not both left on.
  if (auto banner = bannerView.lock()) {
    banner->Hide();
  }
}

bool AdInitializer::CanShowUnityAdIncentivized(rw::Engine& engine) {
  AdNetworks* networks = networksOf(engine);
  return networks != nullptr && networks->unityAds().IsReady(UnityAdsAdapter::RewardedPlacement);
}

void AdInitializer::ShowUnityAdIncentivizedGetCoins(rw::Engine& engine) {
  // This check also covers a null `networksOf`, which is why the result is dereferenced below
  // without another test. The callback keeps a reference to the engine, so the engine must outlive
  // the video.
  if (!CanShowUnityAdIncentivized(engine)) {
    return;
  }
  // The coins are paid by the result, never by the caller.
  networksOf(engine)->unityAds().Show(UnityAdsAdapter::RewardedPlacement, [&engine](RewardedResult result) {
    HandleShowResultGetCoins(engine, result);
  });
}

void AdInitializer::ShowUnityAdIncentivized(rw::Engine& engine) {
  if (!CanShowUnityAdIncentivized(engine)) {
    return;
  }
  networksOf(engine)->unityAds().Show(UnityAdsAdapter::RewardedPlacement,
                                      [&engine](RewardedResult result) { HandleShowResult(engine, result); });
}

void AdInitializer::HandleShowResultGetCoins(rw::Engine& engine, RewardedResult result) {
  // A skipped or failed video pays nothing and is only logged.
  if (result == RewardedResult::Finished) {
    PurchaseCoinsVideoPlay(engine);
  }
  HandleShowResult(engine, result);
}

void AdInitializer::HandleShowResult(rw::Engine& engine, RewardedResult result) {
  switch (result) {
    case RewardedResult::Finished:
      engine.log().info("The ad was successfully shown.");
      break;
    case RewardedResult::Skipped:
      engine.log().info("The ad was skipped before reaching the end.");
      break;
    case RewardedResult::Failed:
      engine.log().error("The ad failed to be shown.");
      break;
  }
}

void AdInitializer::PurchaseCoinsVideoPlay(rw::Engine& engine) {
  rw::PreferenceStore& prefs = engine.prefs();
  // Reads the stored balance, adds through `addCoins` and writes it back under the same key.
  // Nothing here checks that a video was watched; the caller has done that.
  prefs.setInt(keys::TotalCoins, addCoins(prefs.getInt(keys::TotalCoins), CoinsPerVideo));
}

}  // namespace ringway
