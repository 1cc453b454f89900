#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// An interstitial the AdColony SDK delivered.
struct AdColonyInterstitial {
  std::string zoneId;
  /// Set once it has been shown: an AdColony advertisement plays once.
  bool expired = false;
};

/// A banner view the AdColony SDK loaded.
struct AdColonyAdView {
  std::string zoneId;
};

/// The AdColony adapter: the SDK's event handlers, its configuration, the interstitial and the
/// banner. Its state is static and shared by every caller for the run; the operations reach the
/// SDK through the engine's ad framework.
class AdColonyAdHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AdColonyAdHandler";
  static void describe(rw::TypeBuilder<AdColonyAdHandler>& type);

  /// Fixed per application: the same values for every player.
  static constexpr std::string_view CurrencyZoneID = "vzringwaycurrency01";
  static constexpr std::string_view BannerZoneID = "vzringwaybanner01";

  static std::optional<AdColonyInterstitial> Ad;
  static std::optional<AdColonyAdView> adView;
  /// Set from `ZOLTSettings` when the ad controller initialises.
  static std::string AppID;
  static std::string InterstitialZoneID;
  /// Back to the values at program start (a new run).
  static void ResetSharedState();

  void start() override;

  static void InitializeAdColony(rw::Engine& engine);
  static void ConfigureAds(rw::Engine& engine);
  static bool HasPreloadedInter();
  static void PlayAd(rw::Engine& engine);
  static void RequestAdInter(rw::Engine& engine);
  static void RequestAdCurrency(rw::Engine& engine);
  static void RequestAdBanner(rw::Engine& engine);
  static void ShowBanner(rw::Engine& engine);
  static void HideBanner(rw::Engine& engine);
  static bool HasBanner();

  void ConfigureAdsNonStatic();
  void RequestAdCurrencyNonStatic();
  void RequestAdBannerNonStatic();
  void ShowBannerNonStatic();
  void HideBannerNonStatic();
  bool HasBannerNonStatic();
  void RequestAdInterNonStatic();
  bool HasPreloadedInterNonStatic();
  void PlayAdNonStatic();
};

}  // namespace ringway
