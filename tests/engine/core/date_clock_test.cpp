/*
 * Checks a clock that can be moved to another date, along with the strict text form it reads and
 * writes. Parsing and formatting are tested as a pair on good text, and parsing alone on bad text.
 * The clock tests then cover its two time sources: the system clock, where readings need some
 * slack, and a run's own time, where they can be exact.
 */
#include "engine/core/date_clock.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace ringway::testing {
namespace {

// The clock carries on with real time, so readings may be a second or two apart.
constexpr std::time_t Slack = 2;

class DateTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTextTest, FormatReadsBackWhatParseRead) {
  const std::optional<std::time_t> when = rw::DateClock::parse(GetParam());
  ASSERT_TRUE(when.has_value()) << GetParam();
  EXPECT_EQ(rw::DateClock::format(*when), GetParam());
}

// The leap day is a real date in 2000, since a century year divisible by 400 keeps it.
INSTANTIATE_TEST_SUITE_P(Texts, DateTextTest,
                         ::testing::Values("2026-12-22 21:55:08", "2000-02-29 00:00:00",
                                           "1999-12-31 23:59:59", "2030-06-15 12:00:00"));

class BadDateTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadDateTextTest, IsRejected) {
  EXPECT_EQ(rw::DateClock::parse(GetParam()), std::nullopt) << GetParam();
}

// Several rows have the right 19 characters and still must fail, such as the one with a leading
// space and a one-digit month, or the one with a plus sign, which a lenient number reader would
// accept. February 30 must be refused too, not rolled over into March.
INSTANTIATE_TEST_SUITE_P(Texts, BadDateTextTest,
                         ::testing::Values("", "2026-12-22", "2026-12-22 21:55", "2026-12-22 21:55:08 ",
                                           "2026-12-22T21:55:08", "2026/12/22 21:55:08",
                                           "2026-13-01 00:00:00", "2026-00-10 00:00:00",
                                           "2026-02-30 12:00:00", "2026-12-22 24:00:00",
                                           "2026-12-22 21:60:08", "1969-12-31 23:59:59",
                                           "abcd-ef-gh ij:kl:mn", " 2026-1-22 21:55:08",
                                           "2026-+1-22 21:55:08", "2026-12-22\t21:55:08",
                                           "2026-12-2x 21:55:08", "2026-12-22 21:55:0x"));

TEST(DateClockTest, FollowsTheSystemClockUntilMoved) {
  rw::DateClock clock;
  const std::time_t system = std::time(nullptr);
  EXPECT_NEAR(static_cast<double>(clock.now()), static_cast<double>(system), Slack);
}

TEST(DateClockTest, AdvanceHoursMovesNowForward) {
  rw::DateClock clock;
  const std::time_t before = clock.now();
  clock.advanceHours(25.5);
  EXPECT_NEAR(static_cast<double>(clock.now() - before), 25.5 * 3600.0, Slack);
  // Moves add up, so 25.5 hours forward and 1 back leave 24.5 hours, or 88200 seconds, from the
  // first reading.
  clock.advanceHours(-1.0);
  EXPECT_NEAR(static_cast<double>(clock.now() - before), 24.5 * 3600.0, Slack);
}

TEST(DateClockTest, SetJumpsToAGivenMoment) {
  rw::DateClock clock;
  const std::time_t target = *rw::DateClock::parse("2031-01-01 08:00:00");
  clock.set(target);
  EXPECT_NEAR(static_cast<double>(clock.now()), static_cast<double>(target), Slack);
  clock.advanceHours(24.0);
  // Just the date part is compared, because the seconds may have moved on since the clock was set.
  EXPECT_EQ(rw::DateClock::format(clock.now()).substr(0, 10), "2031-01-02");
}

TEST(DateClockTest, FollowingARunItMovesWithTheRunsTimeNotTheWallClocks) {
  double runSeconds = 100.0;
  rw::DateClock clock;
  // The callback reads the variable by reference, so the test moves time simply by changing it.
  clock.followRunTime([&runSeconds] { return runSeconds; });
  const std::time_t target = *rw::DateClock::parse("2030-03-10 09:00:00");
  clock.set(target);
  // The wait is longer than a whole second, so a clock that still followed wall time would be
  // caught by the exact comparison.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(clock.now(), target) << "wall time passed but no run time";
  runSeconds += 0.9;
  EXPECT_EQ(clock.now(), target) << "still within the same second";
  // The run is now 1.1 seconds past the moment the clock was set, and just the whole second
  // counts.
  runSeconds += 0.2;
  EXPECT_EQ(clock.now(), target + 1);
  clock.advanceHours(1.0);
  EXPECT_EQ(clock.now(), target + 3601);
}

}  // namespace
}  // namespace ringway::testing
