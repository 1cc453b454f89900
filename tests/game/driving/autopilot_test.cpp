#include "game/driving/autopilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/levels/course_path.hpp"
#include "game/tasks/rings_management.hpp"
#include "tests/vehicle/vehicle_fixture.hpp"

namespace ringway::testing {
namespace {

/// A road with a long straight, a 45-degree bend and a second straight, the destination at its
/// end (a chain with no rings shows the destination at once), and a car at its start.
class AutopilotTest : public VehicleFixture {
 protected:
  AutopilotTest() {
    auto& path = scene().create("Road").addComponent<CoursePath>();
    path.points = {{0.0F, 0.0F}, {0.0F, 150.0F}, {100.0F, 250.0F}};
    road = &path;
    rw::GameObject& destination = scene().create("Destination");
    destination.transform().localPosition = {100.0F, 0.0F, 250.0F};
    scene().create("Rings").addComponent<RingsManagement>().destinationPoint = destination.handle();
  }
  CoursePath* road = nullptr;
};

TEST_F(AutopilotTest, FollowsTheRoadAtSpeedThroughTheBendAndStopsAtTheDestination) {
  auto& vehicle = car();
  vehicle.maxSpeed = 160.0F;
  vehicle.engineForce = 4000.0F;
  settle();
  vehicle.gameObject().addComponent<Autopilot>();
  float fastest = 0.0F;
  float widest = 0.0F;
  float leastUp = 1.0F;
  for (int step = 0; step < 50 * 40; ++step) {
    steps(1);
    const glm::vec3 p = vehicle.transform().position();
    const glm::vec2 ground(p.x, p.z);
    fastest = std::max(fastest, vehicle.forwardSpeed());
    widest = std::max(widest, glm::length(road->pointAt(road->nearestDistance(ground)) - ground));
    leastUp = std::min(leastUp, vehicle.transform().up().y);
  }
  const glm::vec3 end = vehicle.transform().position();
  EXPECT_LT(glm::length(glm::vec2(end.x, end.z) - glm::vec2(100.0F, 250.0F)), 4.0F) << "at the destination";
  EXPECT_LT(vehicle.currentSpeed(), 1.0F) << "and standing still";
  EXPECT_GT(fastest, 70.0F) << "no needless crawling on the straight";
  EXPECT_LT(widest, 4.0F) << "stays on a 12 m road";
  EXPECT_GT(leastUp, 0.98F);
}

}  // namespace
}  // namespace ringway::testing
