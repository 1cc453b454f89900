#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/ad_screen.hpp"
#include "game/ads/advertisement_type.hpp"

namespace rw {
class Log;
struct Time;
}  // namespace rw

namespace ringway {

class SandboxNetwork;

/// How quickly the sandbox networks answer, in seconds of real (unscaled) time.
struct SandboxTiming {
  /// Initialising, loading and failing take this long to report back (a few frames).
  double responseSeconds = 0.05;
  /// An interstitial or "more apps" page closes by itself after this long; none: it stays until
  /// `closeOverlay` (its close button). Headless runs close by themselves.
  std::optional<double> autoCloseSeconds = 0.5;
  /// A rewarded video plays this long to its end.
  double videoSeconds = 5.0;
};

/// What makes one sandbox network behave like its real counterpart.
struct SandboxNetworkTraits {
  /// Loads fail ("not initialised") until the SDK has been started with a configured key.
  bool requiresAppKey = true;
  /// Reloads its placements by itself after each show and when its fill returns.
  bool cachesByItself = false;
};

/// Stand-ins for the advertisement networks: every network's SDK in this build is a sandbox
/// network made here. They load with a short latency, fill or stay empty as set here (by default
/// every network fills), show their advertisements as `screen()` data, log what they show, and
/// deliver their events on the main thread in `deliverDue`, once per frame.
///
/// The scenario commands `ads NETWORK ready|empty` and `video finished|skipped|failed` call
/// `setFill` and `setNextVideoResult`.
class AdSandbox {
 public:
  AdSandbox(rw::Log& log, const rw::Time& time, SandboxTiming timing = {});
  ~AdSandbox();
  AdSandbox(const AdSandbox&) = delete;
  AdSandbox& operator=(const AdSandbox&) = delete;

  [[nodiscard]] std::unique_ptr<AdNetworkSdk> createNetwork(AdvertisementType network,
                                                            SandboxNetworkTraits traits);

  // --- control ---
  /// Whether `network` has advertisements to give. Empty also drops what it has loaded.
  void setFill(AdvertisementType network, bool ready);
  void setFillAll(bool ready);
  /// `network` as the settings file names it, in any letter case, or "all". False (nothing
  /// changes) for a name that is not a network.
  bool setFill(std::string_view network, bool ready);
  [[nodiscard]] bool fills(AdvertisementType network) const;
  /// What the next rewarded video reports when it ends; afterwards videos finish again.
  void setNextVideoResult(RewardedResult result) { nextVideoResult_ = result; }
  void setTiming(const SandboxTiming& timing) { timing_ = timing; }
  [[nodiscard]] const SandboxTiming& timing() const { return timing_; }

  // --- the overlay's buttons ---
  /// Closes the interstitial or "more apps" page; a rewarded video counts as skipped.
  void closeOverlay();
  void skipVideo();

  [[nodiscard]] const AdScreen& screen() const { return screen_; }
  /// Runs every event that is due and ends an overlay whose time is up.
  void deliverDue();

  // --- used by the sandbox networks ---
  void after(double seconds, std::function<void()> action);
  [[nodiscard]] rw::Log& log() { return log_; }
  [[nodiscard]] AdScreen& screenData() { return screen_; }
  [[nodiscard]] bool overlayBusy() const { return screen_.overlayShown(); }
  /// Puts an overlay up; `onEnd` runs once when it ends: with `playedToEnd` when its time is up,
  /// with `Skipped` when a video is skipped or closed (an interstitial or page reports
  /// `Finished` however it closes).
  void showOverlay(AdScreen::OverlayKind kind, AdvertisementType network, RewardedResult playedToEnd,
                   std::function<void(RewardedResult)> onEnd);
  [[nodiscard]] RewardedResult takeNextVideoResult();
  void enrol(SandboxNetwork& network);
  void leave(SandboxNetwork& network);

 private:
  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> action;
  };
  struct ActiveOverlay {
    std::optional<double> endsAt;
    RewardedResult endResult = RewardedResult::Finished;
    std::function<void(RewardedResult)> onEnd;
  };
  void endOverlay(RewardedResult result);
  [[nodiscard]] double now() const;

  rw::Log& log_;
  const rw::Time& time_;
  SandboxTiming timing_;
  AdScreen screen_;
  ActiveOverlay overlay_;
  std::map<AdvertisementType, bool> fill_;
  RewardedResult nextVideoResult_ = RewardedResult::Finished;
  std::vector<Pending> pending_;
  std::uint64_t nextOrder_ = 0;
  std::vector<SandboxNetwork*> networks_;
};

}  // namespace ringway
