/*
 * Tests a camera that circles its target while the left mouse button is held. The checks use
 * `offset`, the camera position minus the target position, so they hold wherever the target
 * stands. Input only counts once a frame has run, which is why `drag` adds motion and then steps
 * one frame.
 */
#include "game/cameras/aim_camera.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class AimCameraTest : public EngineFixture {
 protected:
  AimCameraTest() {
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& t = s.create("Target");
      t.transform().setPosition({2.0F, 0.0F, 3.0F});
      target = t.handle();
      rw::GameObject& camera = s.create("MainCamera");
      camera.setTag("MainCamera");
      camera.addComponent<rw::render::Camera>();
      aim = camera.addComponent<AimCamera>().handleAs<AimCamera>();
      aim->target = t.handle();
    });
  }
  [[nodiscard]] glm::vec3 offset() { return aim->transform().position() - target->transform().position(); }
  void drag(float dx, float dy) {
    engine().input().addMouseMotion(dx, dy);
    frames(1);
  }

  rw::ObjectHandle target;
  rw::Handle<AimCamera> aim;
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

// The camera starts 5 units away on +Z, so its forward direction is -Z.
TEST_F(AimCameraTest, StartsOnTheTargetsPlusZSideLookingAtIt) {
  expectNear(offset(), {0.0F, 0.0F, 5.0F});
  expectNear(aim->transform().forward(), {0.0F, 0.0F, -1.0F});
}

TEST_F(AimCameraTest, DragTurnsFiveDegreesPerAxisUnitAndUpwardMotionLowersTheCamera) {
  engine().input().pressMouse(0);
  // 18 units x 5 degrees = 90, which carries the offset from +Z round to +X at the same distance.
  drag(18.0F, 0.0F);  // 90 degrees of azimuth
  expectNear(offset(), {5.0F, 0.0F, 0.0F});
  // The -18 undoes the first turn, and 2 x 5 = 10 degrees go to `fai`; at radius 5 the camera
  // drops by about 5 x sin(10) = 0.87.
  drag(-18.0F, 2.0F);  // back, and 10 degrees more elevation angle
  EXPECT_NEAR(aim->fai, glm::radians(10.0F), 1e-5F);
  EXPECT_LT(offset().y, 0.0F) << "a larger fai puts the camera lower";
  expectNear(glm::normalize(aim->transform().forward()), glm::normalize(-offset()));
}

TEST_F(AimCameraTest, LeftAltFreezesAndReleasingStopsAtOnce) {
  engine().input().pressMouse(0);
  engine().input().pressKey(rw::Key::LeftAlt);
  drag(10.0F, 10.0F);
  expectNear(offset(), {0.0F, 0.0F, 5.0F});
  engine().input().releaseKey(rw::Key::LeftAlt);
  drag(4.0F, 0.0F);
  // Taken with the button still down; three idle frames after the release must not change it, so
  // there is no inertia.
  const glm::vec3 moved = offset();
  engine().input().releaseMouse(0);
  frames(3);
  expectNear(offset(), moved);
}

TEST_F(AimCameraTest, AnglesAreNotLimitedAndTheCameraFollowsTheTarget) {
  engine().input().pressMouse(0);
  // Each pass adds 9 x 5 = 45 degrees. A limit at the pole would stop `fai` at 90; at 180 the
  // camera is level again, on the -Z side.
  for (int i = 0; i < 4; ++i) {
    drag(0.0F, 9.0F);  // 180 degrees in all: over the pole
  }
  EXPECT_NEAR(aim->fai, glm::radians(180.0F), 1e-4F);
  expectNear(offset(), {0.0F, 0.0F, -5.0F});
  engine().input().releaseMouse(0);
  target->transform().setPosition({-4.0F, 1.0F, 0.0F});
  frames(1);
  // The button is up, so following the target does not depend on dragging, and the offset survives
  // the target's move.
  expectNear(offset(), {0.0F, 0.0F, -5.0F});
}

}  // namespace
}  // namespace ringway::testing
