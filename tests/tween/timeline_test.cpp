#include "tween/timeline.hpp"

#include <gtest/gtest.h>

namespace rw::tween {
namespace {

// Steps of 1/64 s add up without rounding, so leg ends fall exactly on a step.
constexpr double Step = 1.0 / 64.0;

TEST(TimelineTest, SingleRunEndsExactlyAtItsTime) {
  Timeline timeline(0.5, Loop::Once);
  for (int i = 1; i < 32; ++i) {
    const Timeline::Step s = timeline.advance(Step);
    ASSERT_FALSE(s.finished) << "step " << i;
    EXPECT_DOUBLE_EQ(s.position, i / 32.0);
  }
  const Timeline::Step last = timeline.advance(Step);
  EXPECT_TRUE(last.finished);
  EXPECT_EQ(last.position, 1.0);
}

TEST(TimelineTest, SingleRunWithoutTimeEndsOnItsFirstStep) {
  Timeline timeline(0.0, Loop::Once);
  const Timeline::Step s = timeline.advance(Step);
  EXPECT_TRUE(s.finished);
  EXPECT_EQ(s.position, 1.0);
}

TEST(TimelineTest, PingPongTurnsAtEachEndExactlyAndNeverFinishes) {
  Timeline timeline(0.5, Loop::PingPong);
  Timeline::Step s;
  for (int leg = 1; leg <= 4; ++leg) {
    for (int i = 0; i < 32; ++i) {
      s = timeline.advance(Step);
      ASSERT_FALSE(s.finished);
    }
    EXPECT_EQ(s.position, leg % 2 == 1 ? 1.0 : 0.0) << "end of leg " << leg;
  }
  s = timeline.advance(Step * 8);
  EXPECT_DOUBLE_EQ(s.position, 0.25);
}

TEST(TimelineTest, PingPongCarriesTimeAcrossTurnsAndOverWholeLegs) {
  Timeline timeline(1.0, Loop::PingPong);
  EXPECT_DOUBLE_EQ(timeline.advance(1.25).position, 0.75);  // a quarter of the way back
  EXPECT_DOUBLE_EQ(timeline.advance(2.0).position, 0.75);   // two whole legs later: same place
  EXPECT_DOUBLE_EQ(timeline.advance(1.0).position, 0.25);   // and one more: going out again
}

}  // namespace
}  // namespace rw::tween
