#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/ads/admob_adapter.hpp"
#include "game/ads/application_brand.hpp"
#include "game/ads/icon_ad.hpp"

namespace ringway {

class AdInitializer;

/// A link to an object the network SDK owns (it may drop it at any time). Two links are equal
/// when they share an owner, or when neither ever had one, which is what lets a reset state be
/// compared with a fresh one.
template <class T>
class SdkLink : public std::weak_ptr<T> {
 public:
  using std::weak_ptr<T>::weak_ptr;
  using std::weak_ptr<T>::operator=;

  friend bool operator==(const SdkLink& a, const SdkLink& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  }
};

/// The ad controller's state for the run: kept outside any scene so that it survives scene
/// changes, read and written by the framework's other classes, never stored. Each field starts at
/// the value a launch starts with, so a default-made state is a fresh run's.
///
/// The field names are the ones the framework's classes and logs use (`AdInitializer::initialized`,
/// `AdInitializer::intance`, ...), kept as they are spelt there.
struct AdSharedState {
  /// Set by the daily rewards check once it has run in this run.
  bool DailyRewardCheck = false;
  bool AllowedChartboostInitialization = false;
  /// The settings file configures an update, privacy or information notice.
  bool ShouldShowUpdateDialogue = false;
  bool ShouldShowPrivacyDialogue = false;
  bool ShouldShowInformationDialogue = false;
  /// The information notice is to be shown.
  bool WillShowInformationDialogue = false;
  std::string InformationDialogueText;
  std::string InformationDialogueHeading;
  float InformationDialogueVersion = 0.0F;
  /// The privacy notice is to be shown.
  bool WillShowPrivacyDialogue = false;
  /// The live version named by the update notice.
  float UpdateDialogueVersion = 0.0F;
  std::string UpdateDialogueText;
  std::string PrivacyDialogueText;
  std::string PrivacyDialogueURL;
  /// Starts of the game skipped between two update notices.
  int UpdateDialogueSkipCount = 0;
  /// The update notice is to be shown.
  bool WillShowUpdateDialogueOnMainMenu = false;
  /// Networks one display point may try: the first choice and its fallbacks.
  int TotalFailuresToTest = 10;
  /// Networks that had nothing ready since the last display point.
  int CurrentFailureIndex = 0;
  /// Seconds of the time gate; copied from `ZOLTSettings` when the networks are initialised.
  float AD_SHOW_DELAY = 0.0F;
  SdkLink<AdmobInterstitial> interstitial;
  SdkLink<AdmobBannerView> bannerView;
  /// The networks have been initialised (the main menu waits for it).
  bool initialized = false;
  /// The controller of the most recently started scene.
  /// Spelt so on purpose: the ad framework's classes all reach the shared instance as `intance`.
  rw::Handle<AdInitializer> intance;
  /// Game time of the last interstitial let through the time gate; -1: none yet.
  double LastTime = -1.0;
  std::vector<IconAd> Icons;
  /// Seconds per icon in the icon rotation.
  float DelayPerIconAd = 0.0F;
  /// The brand whose links are used.
  std::optional<ApplicationBrand> SelectedBrand;

  friend bool operator==(const AdSharedState&, const AdSharedState&) = default;
};

}  // namespace ringway
