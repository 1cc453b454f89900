#pragma once

#include <vector>

#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/advertisement_type.hpp"

namespace ringway {

/// What the advertising layer shows on top of the game, as plain data for a renderer: at most
/// one full-screen overlay (an interstitial naming its network with a close button, a rewarded
/// video counting down with a skip button, or a "more apps" page) and the banner strips.
struct AdScreen {
  enum class OverlayKind { None, Interstitial, RewardedVideo, MoreApps };

  struct Overlay {
    OverlayKind kind = OverlayKind::None;
    AdvertisementType network = AdvertisementType::NONE;
    /// Rewarded video: seconds until it has played to the end.
    double secondsLeft = 0.0;
  };

  struct Banner {
    AdvertisementType network = AdvertisementType::NONE;
    BannerPosition position = BannerPosition::Top;
    bool visible = false;
  };

  Overlay overlay;
  /// One strip per network that has loaded a banner.
  std::vector<Banner> banners;
  /// The screen should never dim or sleep while the game runs.
  bool keepScreenOn = false;

  [[nodiscard]] bool overlayShown() const { return overlay.kind != OverlayKind::None; }
  [[nodiscard]] const Banner* banner(AdvertisementType network) const {
    for (const Banner& b : banners) {
      if (b.network == network) {
        return &b;
      }
    }
    return nullptr;
  }
  [[nodiscard]] bool bannerVisible(AdvertisementType network) const {
    const Banner* b = banner(network);
    return b != nullptr && b->visible;
  }
};

}  // namespace ringway
