#pragma once

#include <functional>
#include <string>

namespace ringway {

enum class RewardedResult { Finished, Skipped, Failed };
enum class BannerPosition { Top, TopLeft };

/// What a network's SDK reports. Every event arrives on the main thread, during a frame.
struct AdSdkEvents {
  std::function<void()> initialized;
  std::function<void()> interstitialLoaded;
  std::function<void(const std::string& reason)> interstitialFailed;
  /// Any load that failed (interstitial or rewarded), with the placement (zone, unit) it was for,
  /// for SDKs that report which request failed.
  std::function<void(const std::string& placement, const std::string& reason)> loadFailedFor;
  std::function<void()> interstitialShown;
  std::function<void()> interstitialClosed;
  /// A loaded interstitial is no longer available.
  std::function<void()> interstitialExpired;
  std::function<void()> bannerLoaded;
  std::function<void(const std::string& reason)> bannerFailed;
};

/// The operations the ad controller's adapters need from one advertisement network's SDK. Each
/// network's adapter speaks its own vocabulary on top of this; the sandbox implements it.
class AdNetworkSdk {
 public:
  virtual ~AdNetworkSdk() = default;

  virtual void setEvents(AdSdkEvents events) = 0;
  /// Starts the SDK with the application's key (game id, app id, SDK key).
  virtual void initialize(const std::string& appKey) = 0;
  [[nodiscard]] virtual bool initialized() const = 0;

  /// Loads (caches, preloads) an interstitial for `placement` (unit id, zone, location).
  virtual void loadInterstitial(const std::string& placement) = 0;
  [[nodiscard]] virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  virtual void loadBanner(const std::string& placement, BannerPosition position) = 0;
  /// Shows the banner once loaded; loads one first when none was ever requested (a failed
  /// load is not retried here: `loadBanner` again).
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;

  virtual void loadRewarded(const std::string& placement) = 0;
  [[nodiscard]] virtual bool rewardedReady() const = 0;
  /// Plays the rewarded video; `onResult` runs once, when it has ended or failed.
  virtual void showRewarded(std::function<void(RewardedResult)> onResult) = 0;

  /// The network's page of the maker's other games.
  virtual void showMoreApps() = 0;
};

}  // namespace ringway
