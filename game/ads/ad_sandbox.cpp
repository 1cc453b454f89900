/*
 * Simulates the ad networks against one clock. Work is queued through `after` with a due time and
 * run by `deliverDue`, which also counts down and ends the single full-screen overlay. `screen_`
 * holds the part a renderer reads, and `overlay_` the matching end time, result and callback, so
 * both are set and cleared together. Fill is stored per network and pushed to the networks
 * registered through `enrol`.
 */
#include "game/ads/ad_sandbox.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/ads/sandbox_network.hpp"

namespace ringway {

AdSandbox::AdSandbox(rw::Log& log, const rw::Time& time, SandboxTiming timing)
    : log_(log), time_(time), timing_(timing) {}

AdSandbox::~AdSandbox() = default;

std::unique_ptr<AdNetworkSdk> AdSandbox::createNetwork(AdvertisementType network,
                                                       SandboxNetworkTraits traits) {
  return std::make_unique<SandboxNetwork>(*this, network, traits);
}

double AdSandbox::now() const {
  return time_.unscaledTime;
}

void AdSandbox::setFill(AdvertisementType network, bool ready) {
  fill_[network] = ready;
  log_.info(std::string("Sandbox ") + std::string(nameOf(network)) + (ready ? " fills" : " is empty"));
  // Loops over a copy so that an `enrol` or `leave` made during `fillChanged` cannot invalidate
  // the iteration.
  for (SandboxNetwork* n : std::vector(networks_)) {
    if (n->network() == network) {
      n->fillChanged(ready);
    }
  }
}

void AdSandbox::setFillAll(bool ready) {
  // Relies on the enumerator order: the range starts at `Admob` and stops before `IconAd`, which
  // gets no fill.
  for (int i = static_cast<int>(AdvertisementType::Admob); i < static_cast<int>(AdvertisementType::IconAd);
       ++i) {
    setFill(static_cast<AdvertisementType>(i), ready);
  }
}

bool AdSandbox::setFill(std::string_view network, bool ready) {
  if (network == "all") {
    setFillAll(ready);
    return true;
  }
  const auto type = knownAdType(network);
  // `NONE` and `IconAd` are valid types but not networks, so they are refused like an unknown
  // name.
  if (!type || *type == AdvertisementType::NONE || *type == AdvertisementType::IconAd) {
    log_.error("Sandbox: there is no network named '" + std::string(network) + "'");
    return false;
  }
  setFill(*type, ready);
  return true;
}

bool AdSandbox::fills(AdvertisementType network) const {
  const auto found = fill_.find(network);
  return found == fill_.end() || found->second;
}

void AdSandbox::after(double seconds, std::function<void()> action) {
  pending_.push_back(Pending{now() + std::max(0.0, seconds), nextOrder_++, std::move(action)});
}

void AdSandbox::deliverDue() {
  const double t = now();
  // Due entries leave `pending_` before any action runs, because an action may call `after` and
  // grow that vector. What it adds waits for the next call, even with a delay of zero.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.due > t) {
      return false;
    }
    due.push_back(std::move(p));
    return true;
  });
  // Entries with the same due time run in the order they were queued: of two due at 1.05 with
  // orders 4 and 5, order 4 runs first.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) {
    p.action();
  }
  if (screen_.overlay.kind == AdScreen::OverlayKind::RewardedVideo && overlay_.endsAt) {
    screen_.overlay.secondsLeft = std::max(0.0, *overlay_.endsAt - t);
  }
  if (screen_.overlayShown() && overlay_.endsAt && t >= *overlay_.endsAt) {
    endOverlay(overlay_.endResult);
  }
}

void AdSandbox::showOverlay(AdScreen::OverlayKind kind, AdvertisementType network, RewardedResult playedToEnd,
                            std::function<void(RewardedResult)> onEnd) {
  screen_.overlay = AdScreen::Overlay{kind, network, 0.0};
  overlay_ = ActiveOverlay{};
  overlay_.onEnd = std::move(onEnd);
  overlay_.endResult = playedToEnd;
  if (kind == AdScreen::OverlayKind::RewardedVideo) {
    overlay_.endsAt = now() + timing_.videoSeconds;
    screen_.overlay.secondsLeft = timing_.videoSeconds;
  } else if (timing_.autoCloseSeconds) {
    overlay_.endsAt = now() + *timing_.autoCloseSeconds;
  }
}

void AdSandbox::endOverlay(RewardedResult result) {
  if (!screen_.overlayShown()) {
    return;
  }
  // The state is cleared and the callback moved out before it is called, so `onEnd` can put up
  // another overlay without that one being wiped here.
  screen_.overlay = AdScreen::Overlay{};
  auto onEnd = std::move(overlay_.onEnd);
  overlay_ = ActiveOverlay{};
  if (onEnd) {
    onEnd(result);
  }
}

void AdSandbox::closeOverlay() {
  const bool video = screen_.overlay.kind == AdScreen::OverlayKind::RewardedVideo;
  endOverlay(video ? RewardedResult::Skipped : RewardedResult::Finished);
}

void AdSandbox::skipVideo() {
  if (screen_.overlay.kind == AdScreen::OverlayKind::RewardedVideo) {
    endOverlay(RewardedResult::Skipped);
  }
}

RewardedResult AdSandbox::takeNextVideoResult() {
  return std::exchange(nextVideoResult_, RewardedResult::Finished);
}

void AdSandbox::enrol(SandboxNetwork& network) {
  networks_.push_back(&network);
}

void AdSandbox::leave(SandboxNetwork& network) {
  std::erase(networks_, &network);
}

}  // namespace ringway
