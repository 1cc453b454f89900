#include "game/effects/star_fx_controller.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// A delay of 0.25 s is 16 frames of 1/64 s; the load frame counts as the first.
constexpr float Frame = 1.0F / 64.0F;
constexpr int Delay = 16;

class StarFxControllerTest : public EngineFixture {
 protected:
  void build(int ea) {
    engine().scenes().add("S", [&, ea](rw::Scene& s) {
      auto& stars = s.create("Stars").addComponent<starFxController>();
      for (int i = 0; i < 3; ++i) {
        stars.starFX.push_back(s.create("Star" + std::to_string(i)).handle());
      }
      stars.ea = ea;
      stars.delay = 0.25F;
      controller = stars.handleAs<starFxController>();
    });
    engine().scenes().load("S");
    frames(1, Frame);
  }
  int shown() const {
    int count = 0;
    for (const rw::ObjectHandle& star : controller->starFX) {
      count += star->activeSelf() ? 1 : 0;
    }
    return count;
  }
  rw::Handle<starFxController> controller;
};

TEST_F(StarFxControllerTest, RevealsTheStarsOneDelayApartAndEndsOneDelayAfterTheLast) {
  build(3);
  EXPECT_EQ(starFxController::myStarFxController, controller);
  EXPECT_EQ(shown(), 0);
  frames(Delay - 2, Frame);  // the load frame was the first of the first delay
  EXPECT_EQ(shown(), 0);
  frames(1, Frame);
  EXPECT_EQ(shown(), 1);
  for (int star = 2; star <= 3; ++star) {
    frames(Delay - 1, Frame);
    EXPECT_EQ(shown(), star - 1);
    frames(1, Frame);
    EXPECT_EQ(shown(), star);
    EXPECT_TRUE(controller->starFX[static_cast<std::size_t>(star - 1)]->activeSelf());
  }
  EXPECT_FALSE(controller->isEnd);
  frames(Delay, Frame);
  EXPECT_TRUE(controller->isEnd);
  EXPECT_EQ(controller->currentEa, 0);
  frames(4 * Delay, Frame);
  EXPECT_EQ(shown(), 3);
}

// Pins a mended behaviour: the countdown runs on real frame time, not on the scaled frame
// duration. The result screens hold game time at 0 (or near it), and a countdown on scaled time
// would never reveal a star there, so the player would see an empty row for a won level.
TEST_F(StarFxControllerTest, TheRevealRunsOnAResultScreenThatHoldsGameTime) {
  build(2);
  engine().time().timeScale = 0.0F;
  frames(2 * Delay, Frame);
  EXPECT_EQ(shown(), 2);
}

TEST_F(StarFxControllerTest, NoStarsToShowEndsAfterTheFirstDelay) {
  build(0);
  frames(Delay - 1, Frame);
  EXPECT_TRUE(controller->isEnd);
  EXPECT_EQ(shown(), 0);
}

TEST_F(StarFxControllerTest, TheDownArrowStartsTheRevealOver) {
  build(3);
  frames(2 * Delay, Frame);
  ASSERT_EQ(shown(), 2);
  engine().input().tapKey(rw::Key::Down);
  frames(1, Frame);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(controller->currentEa, 0);
  frames(Delay - 1, Frame);
  EXPECT_EQ(shown(), 0);
  frames(1, Frame);
  EXPECT_EQ(shown(), 1);
}

// Pins a mended behaviour: a count past the star objects logs the missing ones and ends, where
// reaching for a star that is not there would read past the list.
TEST_F(StarFxControllerTest, MoreStarsThanObjectsEndsWithoutRunningPastTheList) {
  build(5);
  frames(6 * Delay, Frame);
  EXPECT_TRUE(controller->isEnd);
  EXPECT_EQ(shown(), 3);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "no star object at index"), 2U);
}

// Pins a mended behaviour: the end test is "at or past the count", not "equal to it". A count
// lowered under a reveal in progress would otherwise never match again and the reveal would run
// on past the last star for ever.
TEST_F(StarFxControllerTest, ACountLoweredUnderARevealStillEndsIt) {
  build(3);
  frames(2 * Delay, Frame);
  controller->ea = 1;
  frames(Delay, Frame);
  EXPECT_TRUE(controller->isEnd);
  EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace ringway::testing
