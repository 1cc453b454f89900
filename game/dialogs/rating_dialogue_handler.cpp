/*
 * Turns the player's answer to the rating dialog into changes of the rating system's reminder
 * periods, then closes the dialog. Type, set by RatingSystem::showRating after the dialog is
 * built, selects which period a button affects.
 */
#include "game/dialogs/rating_dialogue_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/close_dialog.hpp"
#include "game/dialogs/rating_system.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void RatingDialogueHandler::describe(rw::TypeBuilder<RatingDialogueHandler>& type) {
  type.op("RateButtonPressed", &RatingDialogueHandler::RateButtonPressed)
      .op("NotNowButtonPressed", &RatingDialogueHandler::NotNowButtonPressed)
      .op("RemindMeLatterButtonPressed", &RatingDialogueHandler::RemindMeLatterButtonPressed)
      .op("DoneRating", &RatingDialogueHandler::DoneRating);
}

void RatingDialogueHandler::start() {
  engine().setTimeScale(OpenTimeScale);
}

void RatingDialogueHandler::onDestroy() {
  engine().setTimeScale(1.0F);
}

void RatingDialogueHandler::RateButtonPressed() {
  AdInitializer::RateUsButtonPress(engine());
  stopMatchingReminder();
  DoneRating();
  // Still valid after DoneRating because the object goes only at the end of the frame.
  // RatingSystem::EventDidOccur reads this flag before it opens a dialog.
  engine().prefs().setInt(keys::RatingSystemDisabled, 1);
}

void RatingDialogueHandler::NotNowButtonPressed() {
  stopMatchingReminder();
  DoneRating();
}

void RatingDialogueHandler::RemindMeLatterButtonPressed() {
  if (RatingSystem* rating = RatingSystem::Instance.get()) {
    // An event-based dialog belongs to neither launch condition, so asking for a reminder restarts
    // both countings; the other types restart just their own.
    if (Type == RatingDialogueType::DayBased || Type == RatingDialogueType::EventBaseds) {
      rating->StartDayBasedRatingRemindMeLatter();
    }
    if (Type == RatingDialogueType::LaunchCountBased || Type == RatingDialogueType::EventBaseds) {
      rating->StartLaunchCountRemindMeLatter();
    }
  }
  DoneRating();
}

void RatingDialogueHandler::stopMatchingReminder() {
  RatingSystem* rating = RatingSystem::Instance.get();
  if (rating == nullptr) {
    return;
  }
  // Dialogs of type EventBaseds or None leave both reminder flags as they are.
  if (Type == RatingDialogueType::DayBased) {
    rating->StopDayBasedRatingRemindMeLatter();
  } else if (Type == RatingDialogueType::LaunchCountBased) {
    rating->StopLaunchCountRemindMeLatter();
  }
}

void RatingDialogueHandler::DoneRating() {
  closeDialog(*this);
}

}  // namespace ringway
