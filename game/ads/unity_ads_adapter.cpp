/*
 * Maps placement names onto the SDK's rewarded and interstitial calls; a name other than the
 * rewarded one, including an empty one, means the interstitial.
 */
#include "game/ads/unity_ads_adapter.hpp"

namespace ringway {

void UnityAdsAdapter::Initialize(const std::string& gameId) {
  sdk_.initialize(gameId);
  sdk_.loadInterstitial(std::string(DefaultPlacement));
  sdk_.loadRewarded(std::string(RewardedPlacement));
}

bool UnityAdsAdapter::IsReady(std::string_view placement) const {
  return placement == RewardedPlacement ? sdk_.rewardedReady() : sdk_.interstitialReady();
}

void UnityAdsAdapter::Show(std::string_view placement, std::function<void(RewardedResult)> resultCallback) {
  if (placement == RewardedPlacement) {
    sdk_.showRewarded(std::move(resultCallback));
  } else {
    // `resultCallback` is not called on this path.
    sdk_.showInterstitial();
  }
}

}  // namespace ringway
