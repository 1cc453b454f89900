#pragma once

#include <cstdint>
#include <string>

#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/ad_sandbox.hpp"

namespace ringway {

/// One sandbox network: an `AdNetworkSdk` that answers from its `AdSandbox` (fill, timing,
/// screen) instead of a server. Made by `AdSandbox::createNetwork`.
class SandboxNetwork final : public AdNetworkSdk {
 public:
  SandboxNetwork(AdSandbox& sandbox, AdvertisementType network, SandboxNetworkTraits traits);
  ~SandboxNetwork() override;
  SandboxNetwork(const SandboxNetwork&) = delete;
  SandboxNetwork& operator=(const SandboxNetwork&) = delete;

  void setEvents(AdSdkEvents events) override { events_ = std::move(events); }
  void initialize(const std::string& appKey) override;
  [[nodiscard]] bool initialized() const override { return initialized_; }

  void loadInterstitial(const std::string& placement) override;
  [[nodiscard]] bool interstitialReady() const override { return interstitial_.slot == Slot::Ready; }
  void showInterstitial() override;

  void loadBanner(const std::string& placement, BannerPosition position) override;
  void showBanner() override;
  void hideBanner() override;

  void loadRewarded(const std::string& placement) override;
  [[nodiscard]] bool rewardedReady() const override { return rewarded_.slot == Slot::Ready; }
  void showRewarded(std::function<void(RewardedResult)> onResult) override;

  void showMoreApps() override;

  [[nodiscard]] AdvertisementType network() const { return network_; }
  /// From the sandbox: the network's fill was set.
  void fillChanged(bool ready);

 private:
  enum class Slot { Empty, Loading, Ready };
  struct Placement {
    Slot slot = Slot::Empty;
    std::string name;
    /// Tells a finished load from one that was overtaken by a newer request.
    std::uint64_t load = 0;
  };

  /// Why a load for `placement` gets nothing now; empty when it fills.
  [[nodiscard]] std::string refusal(const std::string& placement) const;
  void load(Placement& placement, const std::string& name, bool rewarded);
  void finishLoad(Placement& placement, std::uint64_t load, bool rewarded);
  void reloadByItself();
  void finishBannerLoad(std::uint64_t load);
  void updateBannerStrip();
  void say(const std::string& what) const;

  AdSandbox& sandbox_;
  AdvertisementType network_;
  SandboxNetworkTraits traits_;
  AdSdkEvents events_;
  bool starting_ = false;
  bool initialized_ = false;
  Placement interstitial_;
  Placement rewarded_;
  Placement banner_{Slot::Empty, "banner", 0};
  BannerPosition bannerPosition_ = BannerPosition::Top;
  bool bannerWanted_ = false;
  bool bannerTried_ = false;
  std::uint64_t loads_ = 0;
};

}  // namespace ringway
