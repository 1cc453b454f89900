/*
 * Simulates an ad network with timers and a shared overlay in place of a server. A load marks its
 * slot Loading and schedules a finish step, which decides between Ready and Empty by asking
 * `refusal` at that moment. Showing an interstitial or rewarded video empties the slot first, and
 * self-caching networks then load the same name again. Banners follow their own path: their slot
 * and the wanted flag together decide what the screen's strip shows.
 */
#include "game/ads/sandbox_network.hpp"

#include "engine/core/log.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

// Handlers are optional; calling an empty `std::function` would throw.
template <class F>
void fire(const F& event) {
  if (event) {
    event();
  }
}

template <class F>
void fire(const F& event, const std::string& reason) {
  if (event) {
    event(reason);
  }
}

}  // namespace

SandboxNetwork::SandboxNetwork(AdSandbox& sandbox, AdvertisementType network, SandboxNetworkTraits traits)
    : sandbox_(sandbox), network_(network), traits_(traits) {
  sandbox_.enrol(*this);
}

SandboxNetwork::~SandboxNetwork() {
  sandbox_.leave(*this);
}

void SandboxNetwork::say(const std::string& what) const {
  sandbox_.log().info("Sandbox " + std::string(nameOf(network_)) + " " + what);
}

void SandboxNetwork::initialize(const std::string& appKey) {
  // `starting_` is not cleared afterwards, so initialisation runs once. A refused key returns
  // before it is set, which leaves a later call with a proper key free to start.
  if (starting_ || initialized_) {
    return;
  }
  if (traits_.requiresAppKey && ZOLTSettings::IsPlaceholder(appKey)) {
    say("cannot start without an application key (got \"" + appKey + "\")");
    return;
  }
  starting_ = true;
  sandbox_.after(sandbox_.timing().responseSeconds, [this] {
    initialized_ = true;
    say("initialised");
    fire(events_.initialized);
    if (traits_.cachesByItself) {
      reloadByItself();
    }
  });
}

// The first reason that applies wins. As it is asked when a load finishes, a load requested before
// initialisation still fills if the network is initialised by then.
std::string SandboxNetwork::refusal(const std::string& placement) const {
  if (traits_.requiresAppKey && !initialized_) {
    return "not initialised";
  }
  if (ZOLTSettings::IsPlaceholder(placement)) {
    return "unknown placement \"" + placement + "\"";
  }
  if (!sandbox_.fills(network_)) {
    return "no fill";
  }
  return {};
}

void SandboxNetwork::load(Placement& placement, const std::string& name, bool rewarded) {
  if (placement.slot != Slot::Empty && placement.name == name) {
    return;  // already loading or loaded
  }
  placement.name = name;
  placement.slot = Slot::Loading;
  // If "a" is request 1 and "b" replaces it as request 2, the timer of request 1 finds 2 stored
  // here and does nothing.
  placement.load = ++loads_;
  const std::uint64_t load = placement.load;
  sandbox_.after(sandbox_.timing().responseSeconds,
                 [this, &placement, load, rewarded] { finishLoad(placement, load, rewarded); });
}

void SandboxNetwork::finishLoad(Placement& placement, std::uint64_t load, bool rewarded) {
  if (placement.slot != Slot::Loading || placement.load != load) {
    return;
  }
  const std::string why = refusal(placement.name);
  const std::string what = rewarded ? "rewarded video" : "interstitial";
  if (why.empty()) {
    placement.slot = Slot::Ready;
    say(what + " loaded for " + placement.name);
    if (!rewarded) {
      fire(events_.interstitialLoaded);
    }
    return;
  }
  placement.slot = Slot::Empty;
  say(what + " failed to load for " + placement.name + ": " + why);
  if (!rewarded) {
    fire(events_.interstitialFailed, why);
  }
  // Failures of both kinds arrive here; for a rewarded video this is the only failure event, and
  // success has none, so callers poll `rewardedReady`.
  if (events_.loadFailedFor) {
    events_.loadFailedFor(placement.name, why);
  }
}

void SandboxNetwork::loadInterstitial(const std::string& placement) {
  load(interstitial_, placement, false);
}

void SandboxNetwork::loadRewarded(const std::string& placement) {
  load(rewarded_, placement, true);
}

// Names survive when a slot is emptied, so this repeats the last request; an empty name means none
// was made. Slots already loading or ready are left alone by `load`.
void SandboxNetwork::reloadByItself() {
  if (!interstitial_.name.empty()) {
    load(interstitial_, interstitial_.name, false);
  }
  if (!rewarded_.name.empty()) {
    load(rewarded_, rewarded_.name, true);
  }
}

void SandboxNetwork::showInterstitial() {
  if (interstitial_.slot != Slot::Ready) {
    say("has no interstitial ready to show");
    return;
  }
  if (sandbox_.overlayBusy()) {
    say("cannot show: another advertisement is on screen");
    return;
  }
  // Emptied before the overlay opens, so one load pays for one show.
  interstitial_.slot = Slot::Empty;
  say("interstitial shown");
  fire(events_.interstitialShown);
  sandbox_.showOverlay(AdScreen::OverlayKind::Interstitial, network_, RewardedResult::Finished,
                       [this](RewardedResult) {
                         say("interstitial closed");
                         fire(events_.interstitialClosed);
                         if (traits_.cachesByItself) {
                           reloadByItself();
                         }
                       });
}

void SandboxNetwork::showRewarded(std::function<void(RewardedResult)> onResult) {
  // Captures `onResult` by value because it runs after this method has returned. The reload comes
  // first, so a self-caching network is already loading the next video when the caller hears the
  // result.
  const auto report = [this, onResult](RewardedResult result) {
    if (traits_.cachesByItself) {
      reloadByItself();
    }
    if (onResult) {
      onResult(result);
    }
  };
  if (rewarded_.slot != Slot::Ready || sandbox_.overlayBusy()) {
    say("cannot show a rewarded video now");
    sandbox_.after(0.0, [report] { report(RewardedResult::Failed); });
    return;
  }
  rewarded_.slot = Slot::Empty;
  // Taken only once a show can go ahead, so a refused show does not use up a prepared result.
  const RewardedResult result = sandbox_.takeNextVideoResult();
  if (result == RewardedResult::Failed) {
    say("rewarded video failed to play");
    sandbox_.after(sandbox_.timing().responseSeconds, [report] { report(RewardedResult::Failed); });
    return;
  }
  say("rewarded video shown");
  sandbox_.showOverlay(
      AdScreen::OverlayKind::RewardedVideo, network_, result, [this, report](RewardedResult r) {
        say(r == RewardedResult::Finished ? "rewarded video finished" : "rewarded video skipped");
        report(r);
      });
}

// Unlike `load`, this restarts even for the same name. The strip is not touched here, so a banner
// on screen stays until the strip is next updated.
void SandboxNetwork::loadBanner(const std::string& placement, BannerPosition position) {
  banner_.name = placement;
  bannerPosition_ = position;
  bannerTried_ = true;
  banner_.slot = Slot::Loading;
  banner_.load = ++loads_;
  const std::uint64_t load = banner_.load;
  sandbox_.after(sandbox_.timing().responseSeconds, [this, load] { finishBannerLoad(load); });
}

void SandboxNetwork::finishBannerLoad(std::uint64_t load) {
  if (banner_.slot != Slot::Loading || banner_.load != load) {
    return;
  }
  const std::string why = refusal(banner_.name);
  if (why.empty()) {
    banner_.slot = Slot::Ready;
    say("banner loaded");
    updateBannerStrip();
    fire(events_.bannerLoaded);
    return;
  }
  banner_.slot = Slot::Empty;
  say("banner failed to load: " + why);
  updateBannerStrip();
  fire(events_.bannerFailed, why);
}

void SandboxNetwork::showBanner() {
  // Remembered even while nothing is loaded: `finishBannerLoad` updates the strip and shows the
  // banner then.
  bannerWanted_ = true;
  if (!bannerTried_) {
    loadBanner(banner_.name, bannerPosition_);
  }
  updateBannerStrip();
}

void SandboxNetwork::hideBanner() {
  bannerWanted_ = false;
  updateBannerStrip();
}

// Keeps at most one strip entry per network, added when a banner is first ready and afterwards
// only switched or moved. The log line appears only when visibility changes.
void SandboxNetwork::updateBannerStrip() {
  auto& banners = sandbox_.screenData().banners;
  const bool visible = bannerWanted_ && banner_.slot == Slot::Ready;
  for (AdScreen::Banner& b : banners) {
    if (b.network == network_) {
      if (b.visible != visible) {
        say(visible ? "banner shown" : "banner hidden");
      }
      b.visible = visible;
      b.position = bannerPosition_;
      return;
    }
  }
  if (banner_.slot == Slot::Ready) {
    banners.push_back(AdScreen::Banner{network_, bannerPosition_, visible});
    if (visible) {
      say("banner shown");
    }
  }
}

void SandboxNetwork::showMoreApps() {
  if (sandbox_.overlayBusy()) {
    say("cannot show more apps: another advertisement is on screen");
    return;
  }
  say("more apps shown");
  sandbox_.showOverlay(AdScreen::OverlayKind::MoreApps, network_, RewardedResult::Finished,
                       [this](RewardedResult) { say("more apps closed"); });
}

// Losing fill drops ready ads at once, while loads under way are left to meet `refusal` when they
// finish. Regained fill starts loads only on an initialised, self-caching network.
void SandboxNetwork::fillChanged(bool ready) {
  if (!ready) {
    for (Placement* p : {&interstitial_, &rewarded_}) {
      if (p->slot == Slot::Ready) {
        p->slot = Slot::Empty;
        if (p == &interstitial_) {
          fire(events_.interstitialExpired);
        }
      }
    }
    // A loaded banner fails at its next refresh.
    if (banner_.slot == Slot::Ready) {
      banner_.slot = Slot::Loading;
      banner_.load = ++loads_;
      const std::uint64_t load = banner_.load;
      sandbox_.after(sandbox_.timing().responseSeconds, [this, load] { finishBannerLoad(load); });
    }
    return;
  }
  if (traits_.cachesByItself && initialized_) {
    reloadByItself();
  }
}

}  // namespace ringway
