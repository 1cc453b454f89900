#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "game/dialogs/condition_type.hpp"
#include "game/dialogs/rate_event.hpp"
#include "game/dialogs/rating_dialogue_type.hpp"

namespace ringway {

/// The rating prompt. Kept across scenes, one per run: a second one destroys itself as it is
/// created. When it starts (once per run) it counts the launch and opens the rating dialog when
/// enough hours have passed since the day-based reference time or enough launches were counted;
/// afterwards every reported game event that matches one of `RatingEvents` is counted and opens
/// the dialog when its limit is reached.
///
/// The reminder flags are 0/1 ints; only 1 means that a remind me later period is running.
class RatingSystem : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RatingSystem";
  static void describe(rw::TypeBuilder<RatingSystem>& type);
  /// Registers "RatingSystem.EventDidOccur", which reports an event to `Instance` (and does
  /// nothing while there is none).
  static void describe(rw::StaticOperations& operations);

  /// The shared rating system of the run.
  static rw::Handle<RatingSystem> Instance;

  int OnLaunchDayLimit = 4;
  int OnLaunchDayReminder = 6;
  int OnLaunchLaunchLimit = 6;
  int OnLaunchLaunchReminder = 12;
  ConditionType LaunchConditionType = ConditionType::OR;
  std::vector<RateEvent> RatingEvents;
  /// Hours since the previous launch; only logged.
  float HoursSinceLastLaunch = 0.0F;
  float HoursSinceDayBasedRatingStarted = 0.0F;
  int LaunchCount = 0;
  rw::Template RatingDialogueTemplate;
  rw::ObjectHandle RatingDialogueInstance;

  void awake() override;
  void start() override;

  void EventDidOccur(const std::string& eventName);
  RatingDialogueType TestLaunchConditions();
  void ShowRatingUnconditionaly();

  void ResetDayBasedRatingTimeStart();
  void ResetLaunchCount();
  void StartDayBasedRatingRemindMeLatter();
  void StartLaunchCountRemindMeLatter();
  void StopDayBasedRatingRemindMeLatter();
  void StopLaunchCountRemindMeLatter();
  void StopDayBasedRatingRemindMeLatterAndReset();
  void StopLaunchCountRemindMeLatterAndReset();
  void ResetEventWithEventName(const std::string& eventName);

 private:
  /// Opens the dialog and tells it why it is open.
  void showRating(RatingDialogueType type);
};

}  // namespace ringway
