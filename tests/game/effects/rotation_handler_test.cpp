/*
 * Measures one frame of spin about the object's own z axis and checks that the angle is speed
 * squared times the frame duration. Each case carries its angle already worked out, and the
 * rotation is read after loading, so only the one measured frame counts.
 */
#include "game/effects/rotation_handler.hpp"

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

struct SpinCase {
  const char* name;
  float speed;
  float degreesPerFrame;
};

class RotationHandlerTest : public EngineFixture, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RotationHandlerTest, TurnsAboutItsOwnAxesBySpeedSquared) {
  rw::Handle<RotationHandler> spin;
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("Prop");
    o.transform().setLocalEulerAngles(glm::vec3(90.0F, 0.0F, 0.0F));  // own z no longer world z
    spin = o.addComponent<RotationHandler>().handleAs<RotationHandler>();
    spin->speed = GetParam().speed;
    object = o.handle();
  });
  // The load frame already turned it once; measure one more frame from here.
  const glm::quat before = object->transform().localRotation;
  frames(1, Frame);
  // Multiplied on the right, so the turn is about own z; because of the 90 degree tilt a turn
  // about world z would come out different.
  const glm::quat expected =
      before * rw::Transform::fromEuler(glm::vec3(0.0F, 0.0F, GetParam().degreesPerFrame));
  const glm::quat actual = object->transform().localRotation;
  EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0F, 1e-6F);
}

// Speed 50 gives 50² / 64 = 39.0625 degrees a frame. Squaring drops the sign, so -50 gives the
// same angle.
INSTANTIATE_TEST_SUITE_P(Speeds, RotationHandlerTest,
                         ::testing::Values(SpinCase{"Default", 50.0F, 2500.0F / 64.0F},
                                           SpinCase{"NegativeTurnsTheSameWay", -50.0F, 2500.0F / 64.0F},
                                           SpinCase{"Slow", 16.0F, 256.0F / 64.0F},
                                           SpinCase{"ZeroStandsStill", 0.0F, 0.0F}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ringway::testing
