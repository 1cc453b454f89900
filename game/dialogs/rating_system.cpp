/*
 * Decides when to ask the player for a rating and opens the dialog. One instance survives scene
 * changes and later copies are destroyed in awake, so start handles a launch once per run. start
 * derives the elapsed hours and the launch count from the preference store and tests them against
 * the limits, while EventDidOccur counts named events as they are reported. Both routes end in
 * showRating, which tells the dialog why it opened; its buttons then call back to start or stop
 * the reminder periods.
 */
#include "game/dialogs/rating_system.hpp"

#include <ctime>
#include <limits>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/number_text.hpp"
#include "game/dialogs/rating_dialogue_handler.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

/// Hours from the stored date-time `saved` to `now`. A text that does not parse counts as the
/// earliest possible date, so every hour limit is passed and the reference starts afresh.
float hoursSince(std::string_view saved, std::time_t now) {
  const std::time_t when = rw::DateClock::parse(saved).value_or(std::numeric_limits<std::time_t>::min());
  // difftime gives seconds, so 5400 of them become 1.5 hours. The result is negative if the stored
  // time lies after `now`, for instance when the clock was set back.
  return static_cast<float>(std::difftime(now, when) / 60.0 / 60.0);
}

/// A reminder flag: a period is running only while it holds exactly 1.
bool reminderRunning(const rw::PreferenceStore& prefs, std::string_view key) {
  return prefs.getInt(key) == 1;
}

// Lets an event be reported without a handle to the rating system; with no live instance the
// report is dropped uncounted.
void reportEvent(rw::Engine& /*engine*/, const std::string& eventName) {
  if (RatingSystem* rating = RatingSystem::Instance.get()) {
    rating->EventDidOccur(eventName);
  }
}

}  // namespace

rw::Handle<RatingSystem> RatingSystem::Instance;

void RatingSystem::describe(rw::TypeBuilder<RatingSystem>& type) {
  type.op("EventDidOccur", &RatingSystem::EventDidOccur)
      .op("TestLaunchConditions", &RatingSystem::TestLaunchConditions)
      .op("ShowRatingUnconditionaly", &RatingSystem::ShowRatingUnconditionaly)
      .op("ResetDayBasedRatingTimeStart", &RatingSystem::ResetDayBasedRatingTimeStart)
      .op("ResetLaunchCount", &RatingSystem::ResetLaunchCount)
      .op("StartDayBasedRatingRemindMeLatter", &RatingSystem::StartDayBasedRatingRemindMeLatter)
      .op("StartLaunchCountRemindMeLatter", &RatingSystem::StartLaunchCountRemindMeLatter)
      .op("StopDayBasedRatingRemindMeLatter", &RatingSystem::StopDayBasedRatingRemindMeLatter)
      .op("StopLaunchCountRemindMeLatter", &RatingSystem::StopLaunchCountRemindMeLatter)
      .op("StopDayBasedRatingRemindMeLatterAndReset", &RatingSystem::StopDayBasedRatingRemindMeLatterAndReset)
      .op("StopLaunchCountRemindMeLatterAndReset", &RatingSystem::StopLaunchCountRemindMeLatterAndReset)
      .op("ResetEventWithEventName", &RatingSystem::ResetEventWithEventName);
}

void RatingSystem::describe(rw::StaticOperations& operations) {
  operations.add(TypeName, "EventDidOccur", &reportEvent);
}

void RatingSystem::awake() {
  if (Instance) {
    engine().log().info("Destroying" + gameObject().name());
    // This object is gone after the call, so awake must return without touching it again.
    engine().destroyImmediate(gameObject());
    return;
  }
  // Detached first, so that the kept object does not depend on a parent that goes away with its
  // scene.
  gameObject().setParent({});
  Instance = handleAs<RatingSystem>();
  engine().keepAcrossScenes(gameObject());
}

void RatingSystem::start() {
  rw::Log& log = engine().log();
  rw::PreferenceStore& prefs = engine().prefs();
  const std::time_t now = engine().clock().now();
  const std::string nowText = rw::DateClock::format(now);
  const std::string last = prefs.getString(keys::LastLaunchTime);
  const std::string reference = prefs.getString(keys::DayBasedRatingTimeStart);
  log.info("Last Saved Time" + last);
  if (last.empty()) {
    log.info("Game Is Launching For The First Time");
    // The first launch starts the day-based period; the hour members keep their initial values in
    // this run.
    prefs.setString(keys::DayBasedRatingTimeStart, nowText);
  } else {
    HoursSinceLastLaunch = hoursSince(last, now);
    HoursSinceDayBasedRatingStarted = hoursSince(reference, now);
  }
  log.info("Hours Since Last Launch" + numberText(HoursSinceLastLaunch));
  log.info("Hours Since HoursSinceDayBasedRatingStarted" + numberText(HoursSinceDayBasedRatingStarted));

  // Counts the present launch as well: after a reset to 0, the next run starts at 1. It must be
  // set before TestLaunchConditions, which reads the member and not the store.
  LaunchCount = prefs.getInt(keys::LaunchedCount) + 1;
  prefs.setInt(keys::LaunchedCount, LaunchCount);

  const RatingDialogueType type = TestLaunchConditions();
  if (type != RatingDialogueType::None) {
    log.info("Launch Conditions passed");
    showRating(type);
  }
  // Besides giving the next run its starting point, a stored value here marks that the game has
  // been launched before.
  prefs.setString(keys::LastLaunchTime, nowText);
}

RatingDialogueType RatingSystem::TestLaunchConditions() {
  const rw::PreferenceStore& prefs = engine().prefs();
  // While a reminder period runs, its own limit replaces the normal one; the two conditions switch
  // independently.
  const int launchLimit = reminderRunning(prefs, keys::LaunchCountRemindMeLatterStarted)
                              ? OnLaunchLaunchReminder
                              : OnLaunchLaunchLimit;
  const int dayLimit = reminderRunning(prefs, keys::DayBasedRatingRemindMeLatterStarted) ? OnLaunchDayReminder
                                                                                         : OnLaunchDayLimit;
  const bool launches = LaunchCount >= launchLimit;
  // The day limits are compared as hours, so a limit of 72 is reached after three days.
  const bool days = HoursSinceDayBasedRatingStarted >= static_cast<float>(dayLimit);
  // With 5 launches against a limit of 5 and 20 hours against 24, AND is not due, while OR is due
  // and resets only the launch count.
  const bool due = LaunchConditionType == ConditionType::AND ? (launches && days) : (launches || days);
  RatingDialogueType result = RatingDialogueType::None;
  if (due) {
    if (days) {
      // The resets change only the store. LaunchCount and the elapsed hours keep their values for
      // the rest of this run.
      ResetDayBasedRatingTimeStart();
      result = RatingDialogueType::DayBased;
    }
    // Tested second, so when both conditions hold both countings restart but the result is
    // LaunchCountBased.
    if (launches) {
      ResetLaunchCount();
      result = RatingDialogueType::LaunchCountBased;
    }
  }
  engine().log().info("Testing Launch Conditions" + std::string(ratingDialogueTypeName(result)));
  return result;
}

void RatingSystem::EventDidOccur(const std::string& eventName) {
  const RateEvent* event = nullptr;
  for (const RateEvent& candidate : RatingEvents) {
    // The first entry with the name wins, so a later duplicate's limit has no effect.
    if (candidate.RateEventName == eventName) {
      event = &candidate;
      break;
    }
  }
  // Names that are not listed return before anything is stored.
  if (event == nullptr) {
    return;
  }
  rw::Log& log = engine().log();
  rw::PreferenceStore& prefs = engine().prefs();
  const int count = prefs.getInt(eventName) + 1;
  prefs.setInt(eventName, count);
  log.info("Events Occured " + std::to_string(count) + " Total Events To Occor " +
           std::to_string(event->RateEventLimit) + " Event Name is " + eventName);
  // With a limit of 3, the first two reports only raise the stored count; the third sets it back
  // to 0 and goes on to the dialog. The count lasts across runs.
  if (count < event->RateEventLimit) {
    return;
  }
  // Reset even when the dialog is disabled, so the counting starts its next round either way.
  prefs.setInt(eventName, 0);
  log.info("Showing Event Based Rating Dialogue");
  if (prefs.getInt(keys::RatingSystemDisabled) != 1) {
    log.info("Showing Event Based Rating");
    showRating(RatingDialogueType::EventBaseds);
  }
}

void RatingSystem::ShowRatingUnconditionaly() {
  engine().log().info("Showing Rating ");
  if (!RatingDialogueTemplate) {
    engine().log().error("There is no rating dialogue template to open");
    return;
  }
  RatingDialogueInstance = engine().instantiate(RatingDialogueTemplate).handle();
}

void RatingSystem::showRating(RatingDialogueType type) {
  ShowRatingUnconditionaly();
  // The reason can be set after the dialog is built, because its handler reads Type only when a
  // button is pressed.
  if (rw::GameObject* dialog = RatingDialogueInstance.get()) {
    if (auto* handler = dialog->getComponentInChildren<RatingDialogueHandler>(true)) {
      handler->Type = type;
    }
  }
}

void RatingSystem::ResetDayBasedRatingTimeStart() {
  engine().prefs().setString(keys::DayBasedRatingTimeStart, rw::DateClock::format(engine().clock().now()));
}

void RatingSystem::ResetLaunchCount() {
  engine().prefs().setInt(keys::LaunchedCount, 0);
}

void RatingSystem::StartDayBasedRatingRemindMeLatter() {
  // Restarting the reference makes the reminder limit run from this moment, not from the earlier
  // start.
  ResetDayBasedRatingTimeStart();
  engine().prefs().setInt(keys::DayBasedRatingRemindMeLatterStarted, 1);
}

void RatingSystem::StartLaunchCountRemindMeLatter() {
  ResetLaunchCount();
  engine().prefs().setInt(keys::LaunchCountRemindMeLatterStarted, 1);
}

void RatingSystem::StopDayBasedRatingRemindMeLatter() {
  // Clears only the flag: the hours already counted stay and are measured against the normal limit
  // at the next test.
  engine().prefs().setInt(keys::DayBasedRatingRemindMeLatterStarted, 0);
}

void RatingSystem::StopLaunchCountRemindMeLatter() {
  engine().prefs().setInt(keys::LaunchCountRemindMeLatterStarted, 0);
}

void RatingSystem::StopDayBasedRatingRemindMeLatterAndReset() {
  // Unlike the plain stop, this also discards the time gathered so far, so the full normal limit
  // lies ahead.
  ResetDayBasedRatingTimeStart();
  StopDayBasedRatingRemindMeLatter();
}

void RatingSystem::StopLaunchCountRemindMeLatterAndReset() {
  // The next launch counts as 1 again and is compared with the normal limit.
  ResetLaunchCount();
  StopLaunchCountRemindMeLatter();
}

void RatingSystem::ResetEventWithEventName(const std::string& eventName) {
  // The event's name is its preference key, so the next report of a listed event counts as 1.
  engine().prefs().setInt(eventName, 0);
}

}  // namespace ringway
