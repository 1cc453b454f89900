#pragma once

#include <functional>
#include <string>

#include "game/ads/ad_network_sdk.hpp"

namespace ringway {

/// The AppLovin network over its SDK: a preloaded interstitial and a banner, with the SDK's
/// events reported as texts to one receiver.
class AppLovinAdapter {
 public:
  static constexpr const char* LoadedInterstitial = "LOADEDINTER";
  static constexpr const char* InterstitialFailed = "LOADINTERFAILED";
  static constexpr const char* InterstitialHidden = "HIDDENINTER";
  static constexpr const char* LoadedBanner = "LOADEDBANNER";
  static constexpr const char* BannerFailed = "LOADBANNERFAILED";

  explicit AppLovinAdapter(AdNetworkSdk& sdk);

  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  void InitializeSdk() { sdk_.initialize(sdkKey_); }
  void PreloadInterstitial() { sdk_.loadInterstitial("interstitial"); }
  [[nodiscard]] bool HasPreloadedInterstitial() const { return sdk_.interstitialReady(); }
  void ShowInterstitial() { sdk_.showInterstitial(); }

  void SetAdPosition(BannerPosition position) { bannerPosition_ = position; }
  /// Shows the banner at its position, loading one first when needed.
  void ShowAd();
  void HideAd() { sdk_.hideBanner(); }

  /// Who receives the SDK's event texts.
  void SetEventReceiver(std::function<void(const std::string&)> receiver) { receiver_ = std::move(receiver); }

 private:
  void report(const char* event) const;

  AdNetworkSdk& sdk_;
  std::string sdkKey_;
  BannerPosition bannerPosition_ = BannerPosition::TopLeft;
  bool bannerPlaced_ = false;
  bool bannerFailed_ = false;
  std::function<void(const std::string&)> receiver_;
};

}  // namespace ringway
