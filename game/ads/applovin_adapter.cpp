/*
 * Passes AppLovin calls to the SDK and turns its callbacks into event texts for one receiver. The
 * callbacks capture this adapter, so it must stay at the same address while the SDK can raise
 * them.
 */
#include "game/ads/applovin_adapter.hpp"

namespace ringway {

AppLovinAdapter::AppLovinAdapter(AdNetworkSdk& sdk) : sdk_(sdk) {
  AdSdkEvents events;
  events.interstitialLoaded = [this] { report(LoadedInterstitial); };
  events.interstitialFailed = [this](const std::string&) { report(InterstitialFailed); };
  events.interstitialClosed = [this] { report(InterstitialHidden); };
  events.bannerLoaded = [this] {
    bannerFailed_ = false;
    report(LoadedBanner);
  };
  events.bannerFailed = [this](const std::string&) {
    bannerFailed_ = true;
    report(BannerFailed);
  };
  sdk_.setEvents(std::move(events));
}

void AppLovinAdapter::ShowAd() {
  // AppLovin retries a banner that failed each time it is asked to show one.
  if (!bannerPlaced_ || bannerFailed_) {
    bannerPlaced_ = true;
    // Cleared before the load, so a failure reported during the call itself still counts.
    bannerFailed_ = false;
    sdk_.loadBanner("banner", bannerPosition_);
  }
  sdk_.showBanner();
}

void AppLovinAdapter::report(const char* event) const {
  // Without a receiver the event is dropped, not queued.
  if (receiver_) {
    receiver_(event);
  }
}

}  // namespace ringway
