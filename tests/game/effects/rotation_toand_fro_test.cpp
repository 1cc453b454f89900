/*
 * Steps a rocking rotation tween frame by frame and checks where it stands at set times, then that
 * a duration of zero leaves the object still with a single warning.
 */
#include "game/effects/rotation_toand_fro.hpp"

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tween/tween_layer.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

class RotationToandFroTest : public EngineFixture {
 protected:
  void build(float seconds) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Flag");
      auto& rock = o.addComponent<RotationToandFro>();
      rock.Rotation = glm::vec3(0.0F, 0.0F, 20.0F);
      rock.AnimationTime = seconds;
      object = o.handle();
    });
  }
  rw::ObjectHandle object;
};

TEST_F(RotationToandFroTest, RocksToTheAnglesAndBackOnAnEaseInOutCubicCurveForEver) {
  build(0.5F);
  const glm::quat start(1.0F, 0.0F, 0.0F, 0.0F);
  const glm::quat end = rw::Transform::fromEuler(glm::vec3(0.0F, 0.0F, 20.0F));
  frames(8, Frame);  // a quarter of the way out in time: 4 × 0.25³ of the way round
  // 0.015625 is 0.25³, so the curve stands at 4 · 0.015625 = 0.0625 and the angle at 1.25 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(object->transform().localRotation)), 20.0F * 4.0F * 0.015625F, 1e-2F);
  frames(24, Frame);
  // Frame 32 ends the first leg of 0.5 s. The ends are compared exactly, so a leg must land on its
  // target with no rounding left over.
  EXPECT_EQ(object->transform().localRotation, end);
  frames(32, Frame);
  EXPECT_EQ(object->transform().localRotation, start);
  // Seven more legs make nine in all, and an odd count ends at the far angles.
  frames(32 * 7, Frame);
  EXPECT_EQ(object->transform().localRotation, end);
  EXPECT_TRUE(rw::tween::isTweening(*object, rw::tween::TweenKind::RotateLocal));
}

TEST_F(RotationToandFroTest, WithoutATimeNothingMovesAndTheReasonIsLogged) {
  build(0.0F);
  frames(10, Frame);
  EXPECT_EQ(object->transform().localRotation, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "ping-pong needs a time"), 1U);
}

}  // namespace
}  // namespace ringway::testing
