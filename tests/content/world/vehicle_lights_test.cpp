// The vehicle in play, read from the scene: its brake lights light while it brakes, and its front
// wheels, not its rear ones, turn with the steering.
#include "content/world/vehicle_lights.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/install_physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/shell/scene_names.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

class VehicleLightsTest : public testing::MenuSceneFixture {
 protected:
  rw::GameObject* vehicleInPlay() {
    // Level 2: the first level's tutorial holds the time still at the start.
    prefs().setInt("SelectedLevel", 1);
    rw::physics::installPhysics(engine());
    open(scenes::GamePlay);
    frames(6);
    GameTasksController* tasks = GameTasksController::Instance.get();
    return tasks != nullptr ? tasks->selectedVehicle.get() : nullptr;
  }
};

/// The wheel's turn about the vertical axis, degrees, read from its axle (which the wheel's spin
/// leaves where it is).
float yawOf(const rw::GameObject& wheel) {
  const glm::vec3 axle = wheel.transform().localRotation * glm::vec3(1.0F, 0.0F, 0.0F);
  return glm::degrees(std::atan2(-axle.z, axle.x));
}

TEST_F(VehicleLightsTest, BrakeLightsLightWhileBrakingAndTheFrontWheelsSteer) {
  rw::GameObject* vehicle = vehicleInPlay();
  ASSERT_NE(vehicle, nullptr);
  auto* controller = vehicle->getComponent<rw::vehicle::VehicleController>();
  auto* lights = vehicle->getComponent<content::VehicleLights>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(lights, nullptr);
  ASSERT_NE(lights->brakeLight, nullptr);
  // The brake light material is this vehicle's own and is the one its body draws with.
  const auto* body = vehicle->findChild("Body")->getComponent<rw::render::MeshRenderer>();
  const auto& slots = body->sharedMaterials();
  EXPECT_NE(std::find(slots.begin(), slots.end(), lights->brakeLight), slots.end());

  controller->setExternalInput(1.0F, 0.0F, 0.0F);
  frames(60);
  EXPECT_FALSE(lights->braking());
  const float tail = lights->brakeLight->emissionStrength();

  controller->setExternalInput(0.0F, 1.0F, 1.0F);
  frames(20);
  EXPECT_TRUE(lights->braking());
  EXPECT_GT(lights->brakeLight->emissionStrength(), tail * 3.0F);
  rw::GameObject* frontLeft = vehicle->findChild("Wheel_FL");
  rw::GameObject* rearLeft = vehicle->findChild("Wheel_RL");
  ASSERT_NE(frontLeft, nullptr);
  ASSERT_NE(rearLeft, nullptr);
  EXPECT_GT(std::abs(yawOf(*frontLeft)), 10.0F) << "the front wheels follow the steering";
  EXPECT_LT(std::abs(yawOf(*rearLeft)), 1.0F) << "the rear wheels do not steer";

  controller->setExternalInput(0.0F, 0.0F, 0.0F);
  frames(30);
  EXPECT_FALSE(lights->braking());
  EXPECT_FLOAT_EQ(lights->brakeLight->emissionStrength(), tail);
}

}  // namespace
}  // namespace ringway
