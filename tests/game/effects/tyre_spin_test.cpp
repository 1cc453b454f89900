/*
 * Checks that a wheel stays put with no axis set and otherwise turns about its own axis at a rate
 * in degrees a second. The wheel is built with a 90 degree yaw, so that its own x axis is not the
 * world's, and the rotation read after loading is the starting point.
 */
#include "game/effects/tyre_spin.hpp"

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

class TyreSpinTest : public EngineFixture {
 protected:
  void build(const glm::vec3& axes) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Wheel");
      o.transform().setLocalEulerAngles(glm::vec3(0.0F, 90.0F, 0.0F));
      auto& spin = o.addComponent<TyreSpin>();
      spin.x = axes.x;
      spin.y = axes.y;
      spin.z = axes.z;
      wheel = o.handle();
    });
  }
  rw::ObjectHandle wheel;
};

TEST_F(TyreSpinTest, WithoutAxesItDoesNotTurn) {
  build(glm::vec3(0.0F));
  const glm::quat before = wheel->transform().localRotation;
  frames(10, Frame);
  EXPECT_EQ(wheel->transform().localRotation, before);
}

TEST_F(TyreSpinTest, TurnsAboutItsOwnAxisAtSpeedTimesFrameDuration) {
  build(glm::vec3(1.0F, 0.0F, 0.0F));
  const glm::quat before = wheel->transform().localRotation;
  frames(16, Frame);  // a quarter second at 50 degrees a second
  // 50 · 16 / 64 = 12.5 degrees, multiplied on the right to turn about the wheel's own x.
  const glm::quat expected = before * rw::Transform::fromEuler(glm::vec3(12.5F, 0.0F, 0.0F));
  EXPECT_NEAR(std::fabs(glm::dot(wheel->transform().localRotation, expected)), 1.0F, 1e-6F);
}

}  // namespace
}  // namespace ringway::testing
