/*
 * Checks the chase camera by running real physics frames and comparing its transform with the
 * car's. Each test places a car and a camera, lets them settle, then reads positions and headings.
 * Nothing hands the car to the camera in the first two tests, so they rely on it finding the
 * player's vehicle itself. The last one sets the target by handle.
 */
#include "vehicle/chase_camera.hpp"

#include <gtest/gtest.h>

#include "tests/vehicle/vehicle_fixture.hpp"

namespace ringway::testing {
namespace {

class ChaseCameraTest : public VehicleFixture {
 protected:
  rw::vehicle::VehicleChaseCamera& camera() {
    return scene().create("Camera").addComponent<rw::vehicle::VehicleChaseCamera>();
  }
};

TEST_F(ChaseCameraTest, SitsBehindAndAboveThePlayersVehicleLookingAtIt) {
  auto& vehicle = car();
  auto& cam = camera();
  settle();
  const glm::vec3 carAt = vehicle.transform().position();
  const glm::vec3 camAt = cam.transform().position();
  EXPECT_NEAR(camAt.z, carAt.z - cam.distance, 0.05F);
  EXPECT_NEAR(camAt.y, carAt.y + cam.height, 0.05F);
  EXPECT_NEAR(camAt.x, carAt.x, 0.05F);
  const glm::vec3 toLookAt = glm::normalize(cam.lookAtPoint() - camAt);
  EXPECT_NEAR(glm::dot(cam.transform().forward(), toLookAt), 1.0F, 1e-4F);
  EXPECT_NEAR(cam.lookAtPoint().y, carAt.y + cam.lookAtHeight, 1e-4F);
}

TEST_F(ChaseCameraTest, KeepsItsDistanceAtSpeedAndSwingsRoundWhenItTurns) {
  auto& vehicle = car();
  auto& cam = camera();
  settle();
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  steps(100);
  ASSERT_GT(vehicle.currentSpeed(), 20.0F);
  // The car has driven straight along +z so far, so the z difference alone is the whole horizontal
  // gap.
  const float gap = vehicle.transform().position().z - cam.transform().position().z;
  EXPECT_NEAR(gap, cam.distance, 0.3F) << "the car keeps its size on screen as it speeds away";

  vehicle.setExternalInput(0.5F, 1.0F, 0.0F);
  steps(150);
  vehicle.setExternalInput(0.5F, 0.0F, 0.0F);
  steps(100);
  const glm::vec3 behind = vehicle.transform().position() - cam.transform().position();
  glm::vec3 heading = vehicle.transform().forward();
  // Height is dropped from both vectors because the camera sits above the car, which would lower
  // the dot product even when it is exactly behind. 0.95 allows about 18 degrees off the heading.
  heading.y = 0.0F;
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(behind.x, 0.0F, behind.z)), glm::normalize(heading)), 0.95F)
      << "behind again once the turn is over";
  EXPECT_LT(glm::dot(glm::normalize(heading), glm::vec3(0.0F, 0.0F, 1.0F)), 0.9F) << "the car did turn";
}

TEST_F(ChaseCameraTest, FollowsItsOwnTargetAndWaitsWithoutOne) {
  auto& cam = camera();
  steps(2);
  // No vehicle exists yet, so the camera must stay at its starting point rather than move or fail.
  EXPECT_EQ(cam.transform().position(), glm::vec3(0.0F));
  auto& rival = car("Rival", {20.0F, 1.0F, 0.0F});
  rival.playerControlled = false;
  // The player's car stands at x = 0, so an x near 20 can only come from the explicit target.
  car("Player");
  cam.target = rival.gameObject().handle();
  settle();
  EXPECT_NEAR(cam.transform().position().x, 20.0F, 0.1F);
}

}  // namespace
}  // namespace ringway::testing
