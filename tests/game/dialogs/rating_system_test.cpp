/*
 * Checks when the rating dialog opens and what its buttons store. launch() simulates one start of
 * the game by building a new engine at a chosen time over the same preference store, so launch
 * counts, date references and reminder flags carry over between launches. Three triggers are
 * covered: number of launches, hours since a reference date, and reported events. A button press
 * on the open dialog then changes how the next period is counted. The current system is reached
 * through the static RatingSystem::Instance.
 */
#include "game/dialogs/rating_system.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/dialogs/rating_dialogue_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

// Must be in the exact form DateClock::format() writes, because tests compare stored dates with it
// as text.
constexpr const char* FirstDay = "2030-03-10 09:00:00";
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=ANDROID_PACKAGE";

class RatingSystemTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    AdInitializer::ResetSharedState();
    ZOLTSettings::UseResourceFolder({});
    first_ = *rw::DateClock::parse(FirstDay);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTSettings::UseResourceFolder({});
  }

  // The template given to the rating system: it builds a bare object with a handler, which is how
  // openDialog() finds it.
  static rw::GameObject& dialog(rw::Scene& scene, rw::GameObject* parent) {
    rw::GameObject& root = scene.create("RatingDialogue", parent);
    root.addComponent<RatingDialogueHandler>();
    return root;
  }

  // Turns hours after the first day into a clock time; 0.5 becomes 1800 seconds later.
  [[nodiscard]] std::time_t at(double hours) const {
    return first_ + static_cast<std::time_t>(hours * 3600.0);
  }

  /// One run of the game, `hours` after the first day: a new engine over the same preference
  /// store, whose first scene holds a rating system (event "Win" with limit 3).
  RatingSystem& launch(double hours, const std::function<void(RatingSystem&)>& configure = {}) {
    // The old engine goes first. Assignment alone would build the new one while the old one was
    // still alive on the same store.
    engine_.reset();
    engine_ = std::make_unique<rw::Engine>(platform_, *prefs_, 1);
    // Set before the scene loads, because the rating system records the current time when it
    // starts.
    engine().clock().set(at(hours));
    loadScene("Menu", [configure](rw::Scene& scene) {
      auto& rating = scene.create("RatingSystem").addComponent<RatingSystem>();
      // "Win" is listed twice with different limits on purpose, to show which entry is used.
      rating.RatingEvents = {{"Other", 1}, {"Win", 3}, {"Win", 1}};
      rating.RatingDialogueTemplate = dialog;
      // Runs after the defaults, so a test can override them before the first frame.
      if (configure) {
        configure(rating);
      }
    });
    frames(1);
    // The reference is good until the next launch(), which destroys the engine that holds the
    // object.
    return *RatingSystem::Instance;
  }

  /// The open rating dialog, or null.
  RatingDialogueHandler* openDialog() { return engine().findComponent<RatingDialogueHandler>(); }

  // Reports None when no dialog is open, so a single comparison covers both whether one opened and
  // which kind it is.
  [[nodiscard]] RatingDialogueType openType() {
    RatingDialogueHandler* handler = openDialog();
    return handler == nullptr ? RatingDialogueType::None : handler->Type;
  }

  std::time_t first_ = 0;
};

TEST_F(RatingSystemTest, FirstLaunchOpensNothingAndStartsTheReferences) {
  RatingSystem& rating = launch(0.0);
  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_EQ(prefs().getString(keys::DayBasedRatingTimeStart), FirstDay);
  EXPECT_EQ(prefs().getString(keys::LastLaunchTime), FirstDay);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 1);
  EXPECT_EQ(rating.LaunchCount, 1);
  EXPECT_FLOAT_EQ(rating.HoursSinceDayBasedRatingStarted, 0.0F);
  EXPECT_EQ(log().count("Game Is Launching For The First Time"), 1U);
  EXPECT_EQ(log().count("Testing Launch ConditionsNone"), 1U);
}

TEST_F(RatingSystemTest, TheSixthLaunchOpensALaunchCountDialogAndRemindMeLaterWaitsTwelveMore) {
  for (int i = 0; i < 5; ++i) {
    // All these launches fall within half an hour, well under the four-hour limit, so only the
    // launch count can open a dialog.
    launch(0.1 * i);
    ASSERT_EQ(openDialog(), nullptr) << "launch " << i + 1;
  }
  launch(0.5);
  ASSERT_EQ(openType(), RatingDialogueType::LaunchCountBased);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 0);
  EXPECT_EQ(prefs().getString(keys::DayBasedRatingTimeStart), FirstDay) << "the day reference keeps running";
  EXPECT_FLOAT_EQ(engine().timeScale(), RatingDialogueHandler::OpenTimeScale);

  openDialog()->RemindMeLatterButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::LaunchCountRemindMeLatterStarted), 1);
  // After the reminder the limit is twelve: these eleven launches stay quiet, and the one at 1.7
  // hours is the twelfth.
  for (int i = 1; i < 12; ++i) {
    launch(0.5 + 0.1 * i);
    ASSERT_EQ(openDialog(), nullptr) << "further launch " << i;
  }
  launch(1.7);
  EXPECT_EQ(openType(), RatingDialogueType::LaunchCountBased);
}

// One stored state before a launch and the kind of dialog that launch should open.
struct DayCase {
  const char* name;
  int reminderFlag;
  /// Hours between the day-based reference and this launch; negative: the reference is not a date.
  double hours;
  RatingDialogueType expected;
};

class RatingDayConditionTest : public RatingSystemTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RatingDayConditionTest, OpensOnceTheHourLimitOfTheRunningPeriodIsReached) {
  const DayCase& c = GetParam();
  // Far enough from the first day that the references used here still lie after it.
  const double launchAt = 100.0;
  // Seeds the store as a launch an hour ago would have left it. No launch count is stored, so that
  // condition stays far from its limit.
  prefs().setString(keys::LastLaunchTime, rw::DateClock::format(at(launchAt - 1.0)));
  prefs().setString(keys::DayBasedRatingTimeStart, c.hours < 0.0
                                                       ? std::string("yesterday, roughly")
                                                       : rw::DateClock::format(at(launchAt - c.hours)));
  prefs().setInt(keys::DayBasedRatingRemindMeLatterStarted, c.reminderFlag);

  launch(launchAt);
  EXPECT_EQ(openType(), c.expected);
  if (c.expected == RatingDialogueType::DayBased) {
    EXPECT_EQ(prefs().getString(keys::DayBasedRatingTimeStart), rw::DateClock::format(at(launchAt)))
        << "the reference restarts when it opens the dialog";
  }
}

// The limit is 4 hours normally and 6 while a reminder runs, and reaching it exactly is enough. An
// unreadable reference is taken as the earliest date, which puts any launch past the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingDayConditionTest,
    ::testing::Values(DayCase{"JustShortOfTheLimit", 0, 3.9, RatingDialogueType::None},
                      DayCase{"AtTheLimit", 0, 4.0, RatingDialogueType::DayBased},
                      DayCase{"ReminderShortOfItsLimit", 1, 5.9, RatingDialogueType::None},
                      DayCase{"ReminderAtItsLimit", 1, 6.0, RatingDialogueType::DayBased},
                      // A flag that is neither 0 nor 1 counts as no reminder, so the condition
                      // still has a threshold.
                      DayCase{"DamagedFlagUsesTheNormalLimit", 2, 4.0, RatingDialogueType::DayBased},
                      DayCase{"ReferenceThatDoesNotParseIsTheEarliestDate", 0, -1.0,
                              RatingDialogueType::DayBased}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(RatingSystemTest, AndNeedsBothConditionsAndThenRestartsBoth) {
  const auto both = [](RatingSystem& r) { r.LaunchConditionType = ConditionType::AND; };
  for (int i = 0; i < 6; ++i) {
    // The setting is passed every time, because each launch creates a new rating system with the
    // defaults.
    launch(0.1 * i, both);
  }
  EXPECT_EQ(openDialog(), nullptr) << "six launches within four hours";
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 6) << "a condition that held alone restarts nothing";

  launch(4.0, both);
  // The seventh launch, at exactly four hours, is the first to satisfy both conditions. The dialog
  // carries the launch-count type, yet both references restart.
  EXPECT_EQ(openType(), RatingDialogueType::LaunchCountBased);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 0);
  EXPECT_EQ(prefs().getString(keys::DayBasedRatingTimeStart), rw::DateClock::format(at(4.0)));
}

TEST_F(RatingSystemTest, AMissingTemplateOpensNothingAndTheLaunchIsStillRecorded) {
  prefs().setString(keys::LastLaunchTime, FirstDay);
  prefs().setString(keys::DayBasedRatingTimeStart, FirstDay);
  // Five launches are stored, so this one is the sixth and meets the limit. The count restarts
  // even though no dialog can open.
  prefs().setInt(keys::LaunchedCount, 5);
  launch(1.0, [](RatingSystem& r) { r.RatingDialogueTemplate = nullptr; });
  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "There is no rating dialogue template to open"), 1U);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 0);
  EXPECT_EQ(prefs().getString(keys::LastLaunchTime), rw::DateClock::format(at(1.0)));
}

TEST_F(RatingSystemTest, EventsOpenTheDialogAtTheirLimitUntilThePlayerHasRated) {
  launch(0.0);
  RatingSystem::describe(engine().staticOperations());
  const rw::Value win{std::string("Win")};
  // Reports through the static operation by name and then gives the dialog a frame to open. The
  // assertion leaves only this lambda.
  const auto report = [&] {
    ASSERT_TRUE(callStatic(engine(), "RatingSystem", "EventDidOccur", rw::Args(&win, 1)));
    frames(1);
  };

  report();
  report();
  // The count is stored under the event's own name.
  EXPECT_EQ(prefs().getInt("Win"), 2);
  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_EQ(log().count("Events Occured 2 Total Events To Occor 3 Event Name is Win"), 1U)
      << "the first entry of that name counts";
  report();
  EXPECT_EQ(openType(), RatingDialogueType::EventBaseds);
  // The third report reaches the limit of the first entry, 3, and the count starts again. Had the
  // second entry's limit of 1 applied, the first report would have opened the dialog.
  EXPECT_EQ(prefs().getInt("Win"), 0);

  openDialog()->RateButtonPressed();
  frames(1);
  ASSERT_EQ(openDialog(), nullptr);
  for (int i = 0; i < 3; ++i) {
    report();
  }
  EXPECT_EQ(prefs().getInt("Win"), 0) << "the count still restarts";
  EXPECT_EQ(openDialog(), nullptr);
  // The limit was reached twice but the dialog was shown once, so the check for a player who has
  // rated comes after the counting.
  EXPECT_EQ(log().count("Showing Event Based Rating Dialogue"), 2U);
  EXPECT_EQ(log().count("Showing Rating "), 1U);

  RatingSystem::Instance->EventDidOccur("Lose");
  EXPECT_FALSE(prefs().hasKey("Lose")) << "an event no entry names is not counted";
}

TEST_F(RatingSystemTest, ReportsWithoutARatingSystemAreDropped) {
  // No launch() happens here, so there is no rating system: the call by name still succeeds, and
  // nothing is counted.
  RatingSystem::describe(engine().staticOperations());
  const rw::Value win{std::string("Win")};
  EXPECT_TRUE(callStatic(engine(), "RatingSystem", "EventDidOccur", rw::Args(&win, 1)));
  EXPECT_FALSE(prefs().hasKey("Win"));
}

TEST_F(RatingSystemTest, ASecondRatingSystemDestroysItselfAndTheFirstOneStaysAcrossScenes) {
  RatingSystem& first = launch(0.0);
  first.ShowRatingUnconditionaly();
  frames(1);
  ASSERT_FLOAT_EQ(engine().timeScale(), RatingDialogueHandler::OpenTimeScale);

  loadScene("Second", [](rw::Scene& scene) {
    // Lives in the second scene while the first system is still present, so this one must remove
    // itself before it counts a launch.
    auto& rating = scene.create("RatingSystem").addComponent<RatingSystem>();
    rating.RatingDialogueTemplate = dialog;
  });
  frames(1);
  EXPECT_EQ(RatingSystem::Instance.get(), &first);
  EXPECT_EQ(log().count("DestroyingRatingSystem"), 1U);
  EXPECT_EQ(first.LaunchCount, 1);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), 1) << "the second one never counted a launch";
  // Counts over all loaded scenes, since the surviving system need not belong to the one just
  // loaded.
  int ratingSystems = 0;
  for (rw::Scene* scene : engine().scenes().loaded()) {
    for (const auto& object : scene->objects()) {
      ratingSystems += object->getComponent<RatingSystem>() != nullptr ? 1 : 0;
    }
  }
  EXPECT_EQ(ratingSystems, 1);
  EXPECT_EQ(openDialog(), nullptr) << "the dialog belonged to the first scene";
  EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F) << "a dialog removed by a scene change restores time";
}

enum class Press { Rate, NotNow, RemindMeLater };

// A dialog type and a button, with the two reminder flags expected afterwards and whether the
// launch count and the date reference restart.
struct ButtonCase {
  const char* name;
  RatingDialogueType type;
  Press press;
  int dayFlag;
  int launchFlag;
  bool launchCountRestarted;
  bool dayReferenceRestarted;
};

class RatingButtonsTest : public RatingSystemTest, public ::testing::WithParamInterface<ButtonCase> {};

// The flags start at 2, which no button writes, so every write shows.
TEST_P(RatingButtonsTest, EachButtonSetsTheCountingOfItsTypeAndCloses) {
  const ButtonCase& c = GetParam();
  // Differs from the clock, which stands at the first day, so a restarted reference shows up as
  // FirstDay.
  const std::string oldReference = "2030-01-01 00:00:00";
  RatingSystem& rating = launch(0.0);
  prefs().setInt(keys::DayBasedRatingRemindMeLatterStarted, 2);
  prefs().setInt(keys::LaunchCountRemindMeLatterStarted, 2);
  prefs().setInt(keys::LaunchedCount, 5);
  prefs().setString(keys::DayBasedRatingTimeStart, oldReference);
  rating.ShowRatingUnconditionaly();
  frames(1);
  RatingDialogueHandler* handler = openDialog();
  ASSERT_NE(handler, nullptr);
  // The dialog was opened without any condition, so its type is set by hand to let one path cover
  // every row.
  handler->Type = c.type;

  const char* operation = c.press == Press::Rate     ? "RateButtonPressed"
                          : c.press == Press::NotNow ? "NotNowButtonPressed"
                                                     : "RemindMeLatterButtonPressed";
  // Presses the button by its operation name, and an empty result counts as success here.
  ASSERT_FALSE(handler->call(operation).has_value());
  frames(1);

  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F);
  EXPECT_EQ(prefs().getInt(keys::DayBasedRatingRemindMeLatterStarted), c.dayFlag);
  EXPECT_EQ(prefs().getInt(keys::LaunchCountRemindMeLatterStarted), c.launchFlag);
  EXPECT_EQ(prefs().getInt(keys::LaunchedCount), c.launchCountRestarted ? 0 : 5);
  EXPECT_EQ(prefs().getString(keys::DayBasedRatingTimeStart),
            c.dayReferenceRestarted ? std::string(FirstDay) : oldReference);
  const bool rated = c.press == Press::Rate;
  // Rating is the one choice that turns the system off, and it opens the store page exactly once.
  EXPECT_EQ(prefs().getInt(keys::RatingSystemDisabled), rated ? 1 : 0);
  ASSERT_EQ(platform().openedUrls().size(), rated ? 1U : 0U);
  if (rated) {
    EXPECT_EQ(platform().openedUrls().front(), StorePage);
  }
}

using T = RatingDialogueType;
// Rate and Not now clear the flag of their own type to 0 and restart nothing. Remind me later sets
// it to 1 and restarts that type's reference; for an event it does so for both types, and without
// a type it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, RatingButtonsTest,
    ::testing::Values(ButtonCase{"RateDayBased", T::DayBased, Press::Rate, 0, 2, false, false},
                      ButtonCase{"RateLaunchCount", T::LaunchCountBased, Press::Rate, 2, 0, false, false},
                      ButtonCase{"RateEvent", T::EventBaseds, Press::Rate, 2, 2, false, false},
                      ButtonCase{"NotNowDayBased", T::DayBased, Press::NotNow, 0, 2, false, false},
                      ButtonCase{"NotNowLaunchCount", T::LaunchCountBased, Press::NotNow, 2, 0, false, false},
                      ButtonCase{"NotNowEvent", T::EventBaseds, Press::NotNow, 2, 2, false, false},
                      ButtonCase{"RemindDayBased", T::DayBased, Press::RemindMeLater, 1, 2, false, true},
                      ButtonCase{"RemindLaunchCount", T::LaunchCountBased, Press::RemindMeLater, 2, 1, true,
                                 false},
                      ButtonCase{"RemindEvent", T::EventBaseds, Press::RemindMeLater, 1, 1, true, true},
                      ButtonCase{"RemindWithoutAType", T::None, Press::RemindMeLater, 2, 2, false, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway
