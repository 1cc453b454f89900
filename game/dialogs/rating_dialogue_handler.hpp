#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "game/dialogs/rating_dialogue_type.hpp"

namespace ringway {

/// The rating dialog: slows time while it is open and, by the reason it was opened for, lets
/// its buttons restart or stop the rating system's counting. Every button closes it.
class RatingDialogueHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RatingDialogueHandler";
  static void describe(rw::TypeBuilder<RatingDialogueHandler>& type);

  /// Time scale while the dialog is open.
  static constexpr float OpenTimeScale = 0.1F;

  RatingDialogueType Type = RatingDialogueType::None;

  void start() override;
  /// However the dialog goes (a button, a scene change), time runs at full speed again.
  void onDestroy() override;

  void RateButtonPressed();
  void NotNowButtonPressed();
  void RemindMeLatterButtonPressed();
  void DoneRating();

 private:
  /// A launch condition's dialog answered with rate or not now: back to the normal threshold.
  void stopMatchingReminder();
};

}  // namespace ringway
