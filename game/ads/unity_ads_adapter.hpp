#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ads/ad_network_sdk.hpp"

namespace ringway {

/// The Unity Ads network over its SDK: two placements, the default one for interstitials and
/// "rewardedVideo"; the SDK keeps both loaded by itself once initialised.
class UnityAdsAdapter {
 public:
  static constexpr std::string_view DefaultPlacement = "video";
  static constexpr std::string_view RewardedPlacement = "rewardedVideo";

  explicit UnityAdsAdapter(AdNetworkSdk& sdk) : sdk_(sdk) {}

  void Initialize(const std::string& gameId);
  [[nodiscard]] bool IsInitialized() const { return sdk_.initialized(); }
  /// The default placement when `placement` is empty.
  [[nodiscard]] bool IsReady(std::string_view placement = {}) const;
  /// Plays `placement`; `resultCallback` receives a rewarded video's result.
  void Show(std::string_view placement = {}, std::function<void(RewardedResult)> resultCallback = {});

 private:
  AdNetworkSdk& sdk_;
};

}  // namespace ringway
