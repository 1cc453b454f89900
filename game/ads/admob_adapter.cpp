/*
 * Forwards the events of one AdMob SDK to the callbacks set on the current interstitial and banner
 * objects. The adapter shares ownership of those objects with its callers, and creating another
 * replaces its pointer, so an earlier object receives no more events even if a caller still holds
 * it.
 */
#include "game/ads/admob_adapter.hpp"

namespace ringway {

AdmobAdapter::AdmobAdapter(AdNetworkSdk& sdk) : sdk_(sdk) {
  // The SDK reports to whichever interstitial and banner view are live when the event arrives.
  AdSdkEvents events;
  events.interstitialLoaded = [this] {
    if (interstitial_ && interstitial_->OnAdLoaded) {
      interstitial_->OnAdLoaded();
    }
  };
  events.interstitialFailed = [this](const std::string& reason) {
    if (interstitial_ && interstitial_->OnAdFailedToLoad) {
      interstitial_->OnAdFailedToLoad(reason);
    }
  };
  events.interstitialClosed = [this] {
    if (interstitial_ && interstitial_->OnAdClosed) {
      interstitial_->OnAdClosed();
    }
  };
  events.bannerFailed = [this](const std::string& reason) {
    if (banner_ && banner_->OnAdFailedToLoad) {
      banner_->OnAdFailedToLoad(reason);
    }
  };
  // The handlers capture `this`, so the adapter must stay at the same address for as long as the
  // SDK can deliver events.
  sdk_.setEvents(std::move(events));
}

void AdmobAdapter::Initialize() {
  sdk_.initialize({});
}

std::shared_ptr<AdmobInterstitial> AdmobAdapter::CreateInterstitial(std::string unitId) {
  interstitial_ = std::make_shared<AdmobInterstitial>(sdk_, std::move(unitId));
  return interstitial_;
}

std::shared_ptr<AdmobBannerView> AdmobAdapter::CreateBannerView(std::string unitId, BannerPosition position) {
  banner_ = std::make_shared<AdmobBannerView>(sdk_, std::move(unitId), position);
  return banner_;
}

}  // namespace ringway
