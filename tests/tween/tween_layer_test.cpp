/*
 * Runs move and rotation tweens inside a real engine and checks where they leave one box. A test
 * starts a tween with moveTo or rotateLocalTo, plays a counted number of fixed frames, then reads
 * the box's transform and often the returned ref or a completion counter. Nothing moves until
 * frames are played, so the frame counts are the timing under test. Ends are mostly compared
 * exactly, and points on the way with a tolerance.
 */
#include "tween/tween_layer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::tween::Ease;
using rw::tween::Loop;
using rw::tween::TweenKind;

// Frames of 1/64 s add up without rounding, so arrivals fall exactly on a frame.
constexpr float Frame = 1.0F / 64.0F;

// Gives each test a fresh scene with a box under a parent, both at the origin. Tests that do not
// touch the parent can treat world and local positions as the same.
class TweenLayerTest : public EngineFixture {
 protected:
  TweenLayerTest() {
    loadScene("S", [this](rw::Scene& s) {
      parent = s.create("Parent").handle();
      object = s.create("Box", parent).handle();
    });
  }
  // Needs a living object; after a destruction, test the handle itself instead.
  rw::GameObject& box() { return *object; }

  rw::ObjectHandle parent;
  rw::ObjectHandle object;
};

TEST_F(TweenLayerTest, MoveAtSpeedArrivesAfterDistanceOverSpeedExactlyOnTarget) {
  const glm::vec3 target(3.0F, 4.0F, 0.0F);  // 5 units away: 2.5 s at 2 units a second
  int completions = 0;
  const auto ref = rw::tween::moveTo(box(), target, 2.0F, {Ease::Linear, Loop::Once, [&] { ++completions; }});
  ASSERT_TRUE(ref.running());

  // 2.5 s at 64 frames a second is 160 frames, so after 159 the box must still be short of the
  // target.
  frames(159, Frame);
  EXPECT_NE(box().transform().position(), target);
  EXPECT_EQ(completions, 0);
  frames(1, Frame);
  EXPECT_EQ(box().transform().position(), target);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ref.running());
  EXPECT_FALSE(rw::tween::isTweening(box()));

  // Further frames show that a finished tween neither writes the position nor calls its completion
  // again.
  frames(10, Frame);
  EXPECT_EQ(box().transform().position(), target);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLayerTest, MoveFollowsEaseInQuadByDefaultInWorldSpace) {
  // The parent's offset shows that the target is a world position.
  parent->transform().localPosition = glm::vec3(10.0F, 0.0F, 0.0F);
  // Set after the parent moved, so the box's world position is the origin and its local x is -10.
  // A target wrongly taken as local would end at world x 13.
  box().transform().setPosition(glm::vec3(0.0F));
  const glm::vec3 target(3.0F, 4.0F, 0.0F);
  rw::tween::moveTo(box(), target, 2.0F);

  frames(80, Frame);  // half the time: a quarter of the way on ease-in quadratic
  EXPECT_NEAR(box().transform().position().x, 0.75F, 1e-5F);
  EXPECT_NEAR(box().transform().position().y, 1.0F, 1e-5F);
  frames(80, Frame);
  EXPECT_NEAR(box().transform().position().x, 3.0F, 1e-5F);
  EXPECT_NEAR(box().transform().position().y, 4.0F, 1e-5F);
}

TEST_F(TweenLayerTest, TweensFirstMoveInTheFrameAfterTheyAreMade) {
  rw::tween::moveTo(box(), glm::vec3(1.0F, 0.0F, 0.0F), 1.0F, Ease::Linear);
  EXPECT_EQ(box().transform().position().x, 0.0F);
  // The first frame counts in full: 1/64 s at 1 unit a second gives 1/64 of a unit.
  frames(1, Frame);
  EXPECT_FLOAT_EQ(box().transform().position().x, Frame);
}

TEST_F(TweenLayerTest, HaltWhileTimeIsStoppedOrTheObjectInactiveAndRunOnScaledTime) {
  rw::tween::moveTo(box(), glm::vec3(1.0F, 0.0F, 0.0F), 1.0F, Ease::Linear);
  engine().setTimeScale(0.0F);
  frames(30, Frame);
  EXPECT_EQ(box().transform().position().x, 0.0F);

  // Eight frames at half speed count as four, and the 30 stopped frames before them add nothing.
  engine().setTimeScale(0.5F);
  frames(8, Frame);
  EXPECT_FLOAT_EQ(box().transform().position().x, 4 * Frame);

  engine().setTimeScale(1.0F);
  box().setActive(false);
  frames(8, Frame);
  box().setActive(true);
  // Read before another frame runs, so this shows only that the inactive frames moved nothing.
  EXPECT_FLOAT_EQ(box().transform().position().x, 4 * Frame);
}

TEST_F(TweenLayerTest, ATweenOfNoTimeWaitsWhileTimeIsStopped) {
  int completions = 0;
  // The number here is a time in seconds, where moveTo takes a speed. Zero is allowed for a single
  // run, but it still needs a frame in which time passes before it lands and completes.
  rw::tween::rotateLocalTo(box(), glm::vec3(0.0F, 90.0F, 0.0F), 0.0F,
                           {Ease::Linear, Loop::Once, [&] { ++completions; }});
  engine().setTimeScale(0.0F);
  frames(3, Frame);
  EXPECT_EQ(completions, 0);
  engine().setTimeScale(1.0F);
  frames(1, Frame);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box().transform().localRotation, rw::Transform::fromEuler(glm::vec3(0.0F, 90.0F, 0.0F)));
}

TEST_F(TweenLayerTest, RotateLandsExactlyOnTheLocalEulerTarget) {
  // Under a turned parent: the target is local.
  parent->transform().setLocalEulerAngles(glm::vec3(0.0F, 0.0F, 45.0F));
  const glm::vec3 target(0.0F, 90.0F, 0.0F);
  rw::tween::rotateLocalTo(box(), target, 1.0F, Ease::Linear);
  frames(32, Frame);
  // 32 of 64 frames on a linear curve is half of 90 degrees. The parent's own 45 degrees about z
  // must not show up in the local rotation.
  EXPECT_NEAR(glm::degrees(glm::angle(box().transform().localRotation)), 45.0F, 1e-3F);
  frames(32, Frame);
  EXPECT_EQ(box().transform().localRotation, rw::Transform::fromEuler(target));
}

TEST_F(TweenLayerTest, PingPongRotationSitsExactlyOnEachEndAndNeverCompletes) {
  const glm::quat start = rw::Transform::fromEuler(glm::vec3(0.0F, 10.0F, 0.0F));
  box().transform().localRotation = start;
  const glm::quat end = rw::Transform::fromEuler(glm::vec3(0.0F, 10.0F, 30.0F));
  int completions = 0;
  const auto ref = rw::tween::rotateLocalTo(box(), glm::vec3(0.0F, 10.0F, 30.0F), 0.5F,
                                            {Ease::InOutCubic, Loop::PingPong, [&] { ++completions; }});
  for (int leg = 1; leg <= 6; ++leg) {
    frames(32, Frame);
    // Each leg is 0.5 s, or 32 frames, so odd legs finish at the end and even legs back at the
    // start. Exact equality over six legs would catch rounding that builds up from turn to turn.
    EXPECT_EQ(box().transform().localRotation, leg % 2 == 1 ? end : start) << "end of leg " << leg;
  }
  frames(16, Frame);  // halfway out on a symmetric curve: halfway round
  // Taking the start rotation out leaves only the turn made since, which is half of the 30 degrees
  // between the two ends.
  EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(start) * box().transform().localRotation)), 15.0F, 1e-2F);
  EXPECT_TRUE(ref.running());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenLayerTest, RemovalByKindOrAllStopsTweensWithoutCompleting) {
  int completions = 0;
  // Both tweens share this counter, so a zero at the end proves that neither completed.
  const auto done = [&] { ++completions; };
  rw::tween::moveTo(box(), glm::vec3(5.0F, 0.0F, 0.0F), 1.0F, {Ease::Linear, Loop::Once, done});
  const auto turn =
      rw::tween::rotateLocalTo(box(), glm::vec3(0.0F, 90.0F, 0.0F), 1.0F, {Ease::Linear, Loop::Once, done});
  frames(4, Frame);

  // The result is the number of tweens removed; naming a kind leaves the other kind running.
  EXPECT_EQ(rw::tween::cancelTweens(box(), TweenKind::Move), 1U);
  EXPECT_FALSE(rw::tween::isTweening(box(), TweenKind::Move));
  EXPECT_TRUE(rw::tween::isTweening(box(), TweenKind::RotateLocal));
  const glm::vec3 stoppedAt = box().transform().position();
  frames(4, Frame);
  EXPECT_EQ(box().transform().position(), stoppedAt);
  // The turn must have carried on after the move was removed.
  EXPECT_NE(box().transform().localRotation, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));

  EXPECT_EQ(rw::tween::cancelTweens(box()), 1U);
  EXPECT_FALSE(turn.running());
  // Cancelling with nothing left is allowed and reports zero.
  EXPECT_EQ(rw::tween::cancelTweens(box()), 0U);
  // The turn had 56 of its 64 frames left, so 100 more would have completed it had it survived.
  frames(100, Frame);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenLayerTest, ARefRemovesOnlyItsOwnTween) {
  const auto first = rw::tween::moveTo(box(), glm::vec3(5.0F, 0.0F, 0.0F), 1.0F);
  const auto second = rw::tween::rotateLocalTo(box(), glm::vec3(0.0F, 90.0F, 0.0F), 1.0F);
  // A ref stands for one tween, not for all those on its object.
  first.cancel();
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
}

TEST_F(TweenLayerTest, DestroyingTheObjectEndsItsTweensSilently) {
  int completions = 0;
  const auto ref = rw::tween::moveTo(box(), glm::vec3(1.0F, 0.0F, 0.0F), 1.0F,
                                     {Ease::Linear, Loop::Once, [&] { ++completions; }});
  frames(4, Frame);
  engine().destroy(box());
  // The move had 60 frames left, so this runs well past the moment it would have completed.
  frames(100, Frame);
  EXPECT_FALSE(object);
  EXPECT_FALSE(ref.running());
  ref.cancel();  // harmless on a gone object
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenLayerTest, ACompletionMayChainATweenOrDestroyTheObject) {
  const glm::vec3 first(1.0F, 0.0F, 0.0F);
  const glm::vec3 second(1.0F, 2.0F, 0.0F);
  bool chained = false;
  // The first move covers 1 unit at 4 a second, 16 frames; the chained one covers 2 units, 32
  // frames. The second is started from inside the first one's completion, and its own completion
  // destroys the object it was moving.
  rw::tween::moveTo(box(), first, 4.0F, {Ease::Linear, Loop::Once, [&] {
                                           chained = true;
                                           rw::tween::moveTo(box(), second, 4.0F,
                                                             {Ease::Linear, Loop::Once,
                                                              [&] { engine().destroyImmediate(box()); }});
                                         }});
  frames(16, Frame);
  EXPECT_TRUE(chained);
  // The chained tween does not move the box in the frame that created it, so the box still sits on
  // the first target.
  EXPECT_EQ(box().transform().position(), first);
  frames(32, Frame);
  EXPECT_FALSE(object);
  // Frames after the destruction check that the engine carries on without the box.
  frames(2, Frame);
}

struct Refusal {
  const char* name;
  // Read as a speed when `move` is true, otherwise as a time in seconds.
  float speedOrTime;
  bool move;
  Loop loop;
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class TweenRefusalTest : public TweenLayerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TweenRefusalTest, BadArgumentsAreLoggedAndNothingMoves) {
  const Refusal& r = GetParam();
  const auto ref =
      r.move ? rw::tween::moveTo(box(), glm::vec3(1.0F, 0.0F, 0.0F), r.speedOrTime, {Ease::Linear, r.loop})
             : rw::tween::rotateLocalTo(box(), glm::vec3(0.0F, 90.0F, 0.0F), r.speedOrTime,
                                        {Ease::Linear, r.loop});
  // A refused call returns an empty ref, leaves no tween behind and logs exactly one warning.
  EXPECT_TRUE(ref.empty());
  EXPECT_FALSE(rw::tween::isTweening(box()));
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "refused"), 1U);
  frames(10, Frame);
  EXPECT_EQ(box().transform().position(), glm::vec3(0.0F));
  EXPECT_EQ(box().transform().localRotation, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
}

// Zero time is refused only for ping-pong, whose legs would have no length; a single run of zero
// time is valid, as tested above.
INSTANTIATE_TEST_SUITE_P(Cases, TweenRefusalTest,
                         ::testing::Values(Refusal{"ZeroSpeed", 0.0F, true, Loop::Once},
                                           Refusal{"NegativeSpeed", -2.0F, true, Loop::Once},
                                           Refusal{"SpeedNotANumber", std::nanf(""), true, Loop::Once},
                                           Refusal{"NegativeTime", -1.0F, false, Loop::Once},
                                           Refusal{"InfiniteTime", INFINITY, false, Loop::Once},
                                           Refusal{"PingPongWithoutTime", 0.0F, false, Loop::PingPong}),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TweenLayerTest, PingPongMoveWithNowhereToGoIsRefused) {
  // The box is already at the target, so the distance and therefore the leg time are zero, the
  // same case as PingPongWithoutTime.
  EXPECT_TRUE(rw::tween::moveTo(box(), glm::vec3(0.0F), 1.0F, {Ease::Linear, Loop::PingPong}).empty());
  int completions = 0;
  rw::tween::moveTo(box(), glm::vec3(0.0F), 1.0F, {Ease::Linear, Loop::Once, [&] { ++completions; }});
  frames(1, Frame);
  EXPECT_EQ(completions, 1);  // a single run that is already there just ends
}

}  // namespace
}  // namespace ringway::testing
