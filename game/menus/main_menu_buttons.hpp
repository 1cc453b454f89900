#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// The main menu's buttons that leave the scene or hand over to the advertising framework, and
/// the rate-us panel shown on the 2nd, 4th, 7th, 10th ... start of the main menu in a run.
class MainMenuButtons : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MainMenuButtons";
  static void describe(rw::TypeBuilder<MainMenuButtons>& type);
  /// The name the rate-us panel is looked up by when the field is not set.
  static constexpr std::string_view RateUsDialogueName = "RateUsDialogue";

  rw::ObjectHandle RateusDialogue;

  void start() override;

  void CloseRateUs();
  void StartButtonPressed();
  void ProductsPurchaseButtonPressed();
  void ShowGameCompleteAd();
  void MoreAppsButtonClick();
  void RateUsButtonClick();
  void PrivacyPolicyButtonPress();
  void MoreAppsCBButtonClick();
  void FBButtonClick();
  void TwitterButtonClick();
  void GPlusButtonClick();
};

}  // namespace ringway
