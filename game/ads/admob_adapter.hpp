#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/ad_network_sdk.hpp"

namespace ringway {

/// One AdMob interstitial unit.
class AdmobInterstitial {
 public:
  AdmobInterstitial(AdNetworkSdk& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& reason)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;

  /// Loads with a default request.
  void LoadAd() { sdk_.loadInterstitial(unitId_); }
  [[nodiscard]] bool IsLoaded() const { return sdk_.interstitialReady(); }
  void Show() { sdk_.showInterstitial(); }
  [[nodiscard]] const std::string& unitId() const { return unitId_; }

 private:
  AdNetworkSdk& sdk_;
  std::string unitId_;
};

/// One AdMob banner view (smart-banner size).
class AdmobBannerView {
 public:
  AdmobBannerView(AdNetworkSdk& sdk, std::string unitId, BannerPosition position)
      : sdk_(sdk), unitId_(std::move(unitId)), position_(position) {}

  std::function<void(const std::string& reason)> OnAdFailedToLoad;

  void LoadAd() { sdk_.loadBanner(unitId_, position_); }
  void Show() { sdk_.showBanner(); }
  void Hide() { sdk_.hideBanner(); }

 private:
  AdNetworkSdk& sdk_;
  std::string unitId_;
  BannerPosition position_;
};

/// The AdMob network over its SDK: one live interstitial and one live banner view at a time,
/// each replaced by the next one created. Callers keep them as `std::weak_ptr`, which reads
/// empty once the adapter is gone.
class AdmobAdapter {
 public:
  explicit AdmobAdapter(AdNetworkSdk& sdk);

  /// AdMob starts without an application key here; the unit ids identify the game.
  void Initialize();
  std::shared_ptr<AdmobInterstitial> CreateInterstitial(std::string unitId);
  std::shared_ptr<AdmobBannerView> CreateBannerView(std::string unitId, BannerPosition position);

 private:
  AdNetworkSdk& sdk_;
  std::shared_ptr<AdmobInterstitial> interstitial_;
  std::shared_ptr<AdmobBannerView> banner_;
};

}  // namespace ringway
