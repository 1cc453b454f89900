#pragma once

#include <memory>

#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/admob_adapter.hpp"
#include "game/ads/applovin_adapter.hpp"
#include "game/ads/chartboost_adapter.hpp"
#include "game/ads/unity_ads_adapter.hpp"

namespace ringway {

/// Every network's SDK, and the adapters that speak each network's vocabulary over them.
class AdNetworks {
 public:
  struct Sdks {
    std::unique_ptr<AdNetworkSdk> admob;
    std::unique_ptr<AdNetworkSdk> unityAds;
    std::unique_ptr<AdNetworkSdk> chartboost;
    std::unique_ptr<AdNetworkSdk> appLovin;
    std::unique_ptr<AdNetworkSdk> adColony;
    std::unique_ptr<AdNetworkSdk> vungle;
  };

  explicit AdNetworks(Sdks sdks)
      : sdks_(std::move(sdks)),
        admob_(*sdks_.admob),
        unityAds_(*sdks_.unityAds),
        chartboost_(*sdks_.chartboost),
        appLovin_(*sdks_.appLovin) {}

  [[nodiscard]] AdmobAdapter& admob() { return admob_; }
  [[nodiscard]] UnityAdsAdapter& unityAds() { return unityAds_; }
  [[nodiscard]] ChartboostAdapter& chartboost() { return chartboost_; }
  [[nodiscard]] AppLovinAdapter& appLovin() { return appLovin_; }
  /// AdColony and Vungle are reached through their handlers, which use these SDKs directly.
  [[nodiscard]] AdNetworkSdk& adColonySdk() { return *sdks_.adColony; }
  [[nodiscard]] AdNetworkSdk& vungleSdk() { return *sdks_.vungle; }

 private:
  Sdks sdks_;
  AdmobAdapter admob_;
  UnityAdsAdapter unityAds_;
  ChartboostAdapter chartboost_;
  AppLovinAdapter appLovin_;
};

}  // namespace ringway
