/*
 * Tests two cameras that circle a target: RG_RotateAround, which turns by itself until a drag
 * takes over, and CamRotate, which follows the game clock. `build` makes the garage scene and runs
 * a frame to place the camera; `drag` and `release` then feed it pointer events. Whether a drag is
 * in progress is kept in the static `isDrag`, shared by all instances, so a test has to end one
 * drag before it checks the next. In RG_RotateAround, `x` is the yaw and `y` the pitch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/cameras/cam_rotate.hpp"
#include "game/cameras/rg_rotate_around.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

using Event = RG_RotateAround::PointerEvent;

class TurntableCameraTest : public testing::EngineFixture {
 protected:
  // The speed defaults to 0 so that the automatic turning does not disturb tests of dragging.
  void build(bool withTarget, float rotationSpeed = 0.0F) {
    loadScene("Garage", [&](rw::Scene& s) {
      rw::GameObject& target = s.create("Vehicle");
      target.transform().localPosition = {1.0F, 0.0F, 2.0F};
      rw::GameObject& cam = s.create("Camera");
      cam.transform().setEulerAngles({10.0F, 30.0F, 0.0F});
      auto& c = cam.addComponent<RG_RotateAround>();
      if (withTarget) {
        c.target = target.handle();
      }
      c.rotationSpeed = rotationSpeed;
      camera = c.handleAs<RG_RotateAround>();
    });
    frames(1);
  }
  /// A press at `from`, a move to `to` with a drag event, and a release there.
  void drag(glm::vec2 from, glm::vec2 to) {
    // The position is set and a frame run before each event, so the handler finds the pointer
    // where the event is meant to happen.
    engine().input().setMousePosition(from);
    frames(1);
    camera->OnPointerEvent(Event::Press);
    engine().input().setMousePosition(to);
    frames(1);
    camera->OnPointerEvent(Event::Drag);
  }
  // Kept apart from `drag`, which leaves the press open, so that a test can look at the state in
  // between.
  void release() { camera->OnPointerEvent(Event::Release); }
  float distanceToTarget() {
    return glm::length(camera->transform().position() - glm::vec3(1.0F, 0.0F, 2.0F));
  }

  rw::Handle<RG_RotateAround> camera;
};

TEST(RG_RotateAroundAngles, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // The last case has limits too wide to clamp: -725 + 360 = -365 is returned as it is, which
  // shows that only one turn is added.
  for (const Case c : {Case{-370.0F, -20.0F, 80.0F, -10.0F}, Case{370.0F, -20.0F, 80.0F, 10.0F},
                       Case{100.0F, -20.0F, 80.0F, 80.0F}, Case{-45.0F, -20.0F, 80.0F, -20.0F},
                       Case{30.0F, -20.0F, 80.0F, 30.0F}, Case{-725.0F, -1000.0F, 1000.0F, -365.0F}}) {
    EXPECT_FLOAT_EQ(RG_RotateAround::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
  }
}

TEST_F(TurntableCameraTest, StartsOnTheSphereFacingTheTargetWithItsOwnAngles) {
  build(true);
  EXPECT_FLOAT_EQ(camera->x, 30.0F);
  EXPECT_NEAR(camera->y, 10.0F, 1e-3F);
  EXPECT_NEAR(distanceToTarget(), 10.0F, 1e-3F);
  const glm::vec3 towards = glm::normalize(glm::vec3(1.0F, 0.0F, 2.0F) - camera->transform().position());
  EXPECT_NEAR(glm::dot(towards, camera->transform().forward()), 1.0F, 1e-4F);
}

TEST_F(TurntableCameraTest, WithoutATargetNothingMovesAndWithSpeedZeroItStandsStill) {
  // The speed is 1 here, so it is the missing target that keeps the camera still.
  build(false, 1.0F);
  const glm::vec3 before = camera->transform().position();
  frames(30);
  EXPECT_EQ(camera->transform().position(), before);

  build(true, 0.0F);
  const float yaw = camera->x;
  frames(30);
  EXPECT_FLOAT_EQ(camera->x, yaw);

  build(true, 2.0F);
  frames(60);
  // 2 x 250 x 0.02 = 10 degrees, so the yaw goes from 30 to about 40; the tolerance leaves room
  // for the exact number of frames.
  EXPECT_NEAR(camera->x, 30.0F + 2.0F * 250.0F * 0.02F, 0.5F) << "one second of turning";
}

TEST_F(TurntableCameraTest, ADragTakesOverOnlyInsideTheArea) {
  build(true);
  // The area is the right half less 100 px on the right and the bottom 120 px (1280 x 720).
  drag({200.0F, 400.0F}, {300.0F, 400.0F});
  EXPECT_FALSE(RG_RotateAround::isDrag) << "outside, on the left";
  // On a 1280 x 720 screen the area runs from x = 640 to 1180 and upwards from y = 120. Only the
  // end point counts: 200 is outside, 900 inside. Below, x = 1220 and y = 100 each fall in an
  // excluded strip.
  drag({200.0F, 400.0F}, {900.0F, 400.0F});
  EXPECT_TRUE(RG_RotateAround::isDrag) << "moved into the area";
  release();
  EXPECT_FALSE(RG_RotateAround::isDrag) << "less than 5 px of vertical travel ends at once";

  drag({900.0F, 400.0F}, {1220.0F, 400.0F});
  EXPECT_FALSE(RG_RotateAround::isDrag) << "the strip on the right";
  drag({900.0F, 400.0F}, {900.0F, 100.0F});
  EXPECT_FALSE(RG_RotateAround::isDrag) << "the bottom strip";
}

TEST_F(TurntableCameraTest, ALongDiagonalDragSteersAndHandsBackShortlyAfterRelease) {
  build(true);
  // 100 px of vertical travel is well over the 5 px limit, so the release does not end the drag at
  // once.
  drag({700.0F, 300.0F}, {800.0F, 400.0F});
  ASSERT_TRUE(RG_RotateAround::isDrag);
  const float yaw = camera->x;
  // The yaw gains 3 x 250 x 0.02 = 15 degrees; the 100 vertical units are far more than needed to
  // push the pitch from 10 down to -20.
  engine().input().addMouseMotion(3.0F, 100.0F);
  frames(1);
  EXPECT_FLOAT_EQ(camera->x, yaw + 3.0F * 250.0F * 0.02F);
  EXPECT_FLOAT_EQ(camera->y, -20.0F) << "dragging up lowers the pitch, held at its lower limit";
  release();
  EXPECT_TRUE(RG_RotateAround::isDrag);
  // The drag ends through a delayed call, which must be pending now and have run two frames later.
  EXPECT_TRUE(camera->isInvoking("StartCounting"));
  frames(2);
  EXPECT_FALSE(RG_RotateAround::isDrag);
  EXPECT_NEAR(distanceToTarget(), 10.0F, 1e-3F);
}

TEST_F(TurntableCameraTest, CamRotateCirclesAtItsOwnHeightLookingAtTheTarget) {
  rw::Handle<CamRotate> cam;
  loadScene("Menu", [&](rw::Scene& s) {
    rw::GameObject& target = s.create("Stage");
    target.transform().localPosition = {0.0F, -1.0F, 0.0F};
    rw::GameObject& o = s.create("Camera");
    o.transform().localPosition = {0.0F, 2.5F, 0.0F};
    auto& c = o.addComponent<CamRotate>();
    c.target = target.handle();
    cam = c.handleAs<CamRotate>();
  });
  frames(30);
  // The angle is the total game time in radians, so the clock is read after the last frame, the
  // one that placed the camera.
  const auto t = static_cast<float>(engine().time().time);
  const glm::vec3 at = cam->transform().position();
  EXPECT_NEAR(at.x, std::sin(t) * 3.0F, 1e-4F);
  EXPECT_NEAR(at.z, std::cos(t) * 3.0F, 1e-4F);
  // The height is the camera's own 2.5, not the target's -1; only x and z follow the circle of
  // radius 3.
  EXPECT_FLOAT_EQ(at.y, 2.5F);
  const glm::vec3 towards = glm::normalize(glm::vec3(0.0F, -1.0F, 0.0F) - at);
  // A dot product of 1 between unit vectors means the camera looks straight at the target.
  EXPECT_NEAR(glm::dot(towards, cam->transform().forward()), 1.0F, 1e-4F);
}

}  // namespace
}  // namespace ringway
