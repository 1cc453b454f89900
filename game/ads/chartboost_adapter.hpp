#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ads/ad_network_sdk.hpp"

namespace ringway {

/// The Chartboost SDK's settings: the Android app id and signature, which the advertisement
/// settings file may set for the run.
struct ChartboostSettings {
  std::string AndroidAppId;
  std::string AndroidAppSignature;
};

/// The Chartboost network over its SDK: interstitials and the "more apps" page per location.
/// The SDK object exists between `Create` and `Remove`; without it nothing is cached or shown.
class ChartboostAdapter {
 public:
  static constexpr std::string_view DefaultLocation = "Default";

  explicit ChartboostAdapter(AdNetworkSdk& sdk);

  /// Notifications that an interstitial was dismissed or clicked, with its location.
  std::function<void(const std::string& location)> DidDismissInterstitial;
  std::function<void(const std::string& location)> DidClickInterstitial;

  void Create(const ChartboostSettings& settings);
  void Remove() { created_ = false; }
  [[nodiscard]] bool Exists() const { return created_; }

  void CacheInterstitial(std::string_view location);
  [[nodiscard]] bool HasInterstitial(std::string_view location) const;
  void ShowInterstitial(std::string_view location);
  void CacheMoreApps(std::string_view location);
  void ShowMoreApps(std::string_view location);

 private:
  AdNetworkSdk& sdk_;
  bool created_ = false;
  std::string location_{DefaultLocation};
};

}  // namespace ringway
