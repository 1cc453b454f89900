/*
 * Tests an orbit camera that turns by dragging, zooms by scrolling and comes closer when something
 * blocks its view. The fixture puts the target at height 1 and runs one frame, so each test starts
 * with the camera placed. Dragging needs both the mouse button and an earlier `OnPointerDown`, and
 * the speed it leaves behind goes on turning the camera after `OnPointerUp`. Distance and pitch
 * are read straight from the component's fields.
 */
#include "game/cameras/drag_mouse_orbit.hpp"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/install_physics.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class DragMouseOrbitTest : public EngineFixture {
 protected:
  DragMouseOrbitTest() {
    // Installed before the scene loads, so that the colliders and the camera's cast towards the
    // target have physics to work with.
    rw::physics::installPhysics(engine());
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& t = s.create("Target");
      t.transform().setPosition({0.0F, 1.0F, 0.0F});
      targetObject = t.handle();
      rw::GameObject& camera = s.create("Camera");
      orbit = camera.addComponent<DragMouseOrbit>().handleAs<DragMouseOrbit>();
      orbit->target = t.handle();
    });
    frames(1);
  }
  /// One frame with the pointer held and moved by (dx, dy) axis units.
  void dragFrame(float dx, float dy) {
    engine().input().addMouseMotion(dx, dy);
    frames(1);
  }
  rw::Transform& cameraTransform() { return orbit->gameObject().transform(); }

  rw::ObjectHandle targetObject;
  rw::Handle<DragMouseOrbit> orbit;
};

// One turn at most is added or taken off: -370 + 360 = -10 and 370 - 360 = 10. -800 becomes -440,
// still below the range, and is clamped to -20.
TEST_F(DragMouseOrbitTest, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, expected;
  };
  for (const Case c : {Case{-370.0F, -10.0F}, Case{370.0F, 10.0F}, Case{100.0F, 80.0F}, Case{-30.0F, -20.0F},
                       Case{-800.0F, -20.0F}, Case{45.0F, 45.0F}}) {
    EXPECT_FLOAT_EQ(DragMouseOrbit::ClampAngle(c.angle, -20.0F, 80.0F), c.expected) << c.angle;
  }
}

TEST_F(DragMouseOrbitTest, SitsDistanceBehindTheTargetAlongItsRotation) {
  EXPECT_NEAR(glm::length(cameraTransform().position() - glm::vec3(0.0F, 1.0F, 0.0F)), 5.0F, 1e-4F);
  // No pitch yet: straight behind the target, at its height.
  EXPECT_NEAR(cameraTransform().position().z, -5.0F, 1e-4F);
  EXPECT_NEAR(cameraTransform().position().y, 1.0F, 1e-4F);
}

TEST_F(DragMouseOrbitTest, DragsOnlyAfterAPointerDownOnTheTouchArea) {
  // The button alone is not enough; this press has no `OnPointerDown`, so the motion is ignored.
  engine().input().pressMouse(0);
  dragFrame(1.0F, 0.0F);
  EXPECT_FLOAT_EQ(orbit->rotationYAxis, 0.0F) << "held outside the touch area";
  orbit->OnPointerDown();
  dragFrame(1.0F, 0.0F);
  // 120 x 1 x 5 x 0.02 = 12 degrees, then the inertia step of the frame.
  EXPECT_NEAR(orbit->rotationYAxis, 12.0F, 1e-4F);
  EXPECT_GT(orbit->velocityX, 0.0F);

  orbit->OnPointerUp();
  const float before = orbit->rotationYAxis;
  dragFrame(1.0F, 0.0F);
  EXPECT_GT(orbit->rotationYAxis, before) << "inertia still turns the camera";
  // The bound is a speed of 12 after one decay step of FrameSeconds x 2, with a little room for
  // rounding, so the speed must be falling.
  EXPECT_LT(orbit->velocityX, 12.0F * (1.0F - FrameSeconds * 2.0F) + 1e-4F);
}

TEST_F(DragMouseOrbitTest, PitchStaysWithinItsLimits) {
  engine().input().pressMouse(0);
  orbit->OnPointerDown();
  for (int i = 0; i < 30; ++i) {
    // Negative vertical motion raises the pitch. The limit is checked after each frame, so an
    // overshoot corrected later would still fail.
    dragFrame(0.0F, -5.0F);
    ASSERT_LE(orbit->rotationXAxis, 80.0F);
  }
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, 80.0F);
  // Twice as many frames as before, since the pitch now has to cross the whole range from 80 to
  // -20.
  for (int i = 0; i < 60; ++i) {
    dragFrame(0.0F, 5.0F);
    ASSERT_GE(orbit->rotationXAxis, -20.0F);
  }
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, -20.0F);
}

TEST_F(DragMouseOrbitTest, ScrollingKeepsTheDistanceInRange) {
  // Scrolling up brings the camera nearer. Ten steps go past the limit, and the distance must stop
  // at exactly 0.5, then at 15 on the way back.
  for (int i = 0; i < 10; ++i) {
    engine().input().addScroll(1.0F);
    frames(1);
  }
  EXPECT_FLOAT_EQ(orbit->distance, 0.5F);
  for (int i = 0; i < 10; ++i) {
    engine().input().addScroll(-1.0F);
    frames(1);
  }
  EXPECT_FLOAT_EQ(orbit->distance, 15.0F);
}

TEST_F(DragMouseOrbitTest, AnObstacleShrinksTheDistanceByItsDistanceFromTheTarget) {
  // A wall whose near face is 2 units behind the target, between it and the camera at 5.
  loadScene("Wall", [this](rw::Scene& s) {
    rw::GameObject& wall = s.create("Wall");
    // Centre -2.5 and depth 1 put the wall between z = -3 and z = -2, so its near face is 2 units
    // from the target.
    wall.transform().setPosition({0.0F, 1.0F, -2.5F});
    wall.addComponent<rw::physics::BoxCollider>(glm::vec3(4.0F, 4.0F, 1.0F));
    rw::GameObject& t = s.create("Target");
    t.transform().setPosition({0.0F, 1.0F, 0.0F});
    rw::GameObject& camera = s.create("Camera");
    camera.transform().setPosition({0.0F, 1.0F, -5.0F});
    // `orbit` is pointed at the new camera, because the fixture's own went away with the first
    // scene.
    orbit = camera.addComponent<DragMouseOrbit>().handleAs<DragMouseOrbit>();
    orbit->target = t.handle();
  });
  // 5 - 2 = 3 (by the obstacle's distance, not to it), so the camera ends inside the wall ...
  EXPECT_NEAR(orbit->distance, 3.0F, 1e-3F);
  // Read before any further frame: the load has already made one cast, and another frame would
  // shrink the distance again.
  EXPECT_NEAR(cameraTransform().position().z, -3.0F, 1e-3F);
  // ... and the next cast shrinks it again, below the nearest zoom, until it sees the target.
  orbit->distanceMin = 2.0F;
  frames(1);
  // 3 - 2 = 1 although `distanceMin` is 2: the shrinking comes after the clamp, which brings the
  // distance back up a frame later.
  EXPECT_NEAR(orbit->distance, 1.0F, 1e-3F);
  frames(1);
  EXPECT_NEAR(orbit->distance, 2.0F, 1e-3F) << "clamped back up, and the wall is behind the camera now";
}

TEST_F(DragMouseOrbitTest, WithoutATargetNothingMoves) {
  orbit->target = {};
  const glm::vec3 before = cameraTransform().position();
  engine().input().addScroll(1.0F);
  frames(1);
  EXPECT_EQ(cameraTransform().position(), before);
  // The scroll is ignored as well, so the distance does not jump once a target is set again.
  EXPECT_FLOAT_EQ(orbit->distance, 5.0F);
}

}  // namespace
}  // namespace ringway::testing
