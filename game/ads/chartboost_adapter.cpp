/*
 * Guards the SDK behind a created flag and remembers one location, the last one cached. Create
 * must come before caching, since earlier requests are silently ignored.
 */
#include "game/ads/chartboost_adapter.hpp"

namespace ringway {

ChartboostAdapter::ChartboostAdapter(AdNetworkSdk& sdk) : sdk_(sdk) {
  AdSdkEvents events;
  events.interstitialClosed = [this] {
    if (DidDismissInterstitial) {
      // The SDK's event carries no location, so the last cached one is reported.
      DidDismissInterstitial(location_);
    }
  };
  sdk_.setEvents(std::move(events));
}

void ChartboostAdapter::Create(const ChartboostSettings& settings) {
  created_ = true;
  sdk_.initialize(settings.AndroidAppId);
}

void ChartboostAdapter::CacheInterstitial(std::string_view location) {
  if (created_) {
    location_ = location;
    sdk_.loadInterstitial(location_);
  }
}

bool ChartboostAdapter::HasInterstitial(std::string_view location) const {
  // Caching "B" after "A" makes this false for "A", even while the SDK has an interstitial ready.
  return created_ && location == location_ && sdk_.interstitialReady();
}

void ChartboostAdapter::ShowInterstitial(std::string_view location) {
  if (HasInterstitial(location)) {
    sdk_.showInterstitial();
  }
}

void ChartboostAdapter::CacheMoreApps(std::string_view /*location*/) {
  // The sandbox's page needs no caching; a real SDK would fetch it here.
}

void ChartboostAdapter::ShowMoreApps(std::string_view /*location*/) {
  if (created_) {
    sdk_.showMoreApps();
  }
}

}  // namespace ringway
