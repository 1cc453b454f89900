// The people of the vehicles: a driver in each vehicle holds the wheel and the pedals with its
// limbs whole wherever the vehicle goes and however far the wheel turns, and the figure beside it stands
// idle, then dances.
#include "content/figures/vehicle_figures.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/figures/figure_moves.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/effects/steering_wheel_turn.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

const VehicleCatalog& catalog() {
  static const VehicleCatalogResult result =
      loadVehicleCatalog(std::string(RINGWAY_SOURCE_DIR) + "/assets/vehicles/vehicles.xml");
  return result.catalog;
}

/// Where `bone`'s child `end` sits on it as built, in the world: the joint the bone holds.
glm::vec3 jointOf(const rw::GameObject& bone, const glm::vec3& endOffset) {
  return glm::vec3(bone.transform().worldMatrix() * glm::vec4(endOffset, 1.0F));
}

class VehicleFiguresTest : public EngineFixture {
 protected:
  void build(const VehicleSpec& spec) {
    loadScene(spec.name, [this, spec](rw::Scene& s) {
      rw::GameObject& v = s.create("Vehicle");
      vehicle = v.handle();
      driver = content::seatDriver(s, v, spec, -0.5F).handle();
      dancer = content::placeDancer(s, v, spec, -0.5F).handle();
    });
  }
  [[nodiscard]] rw::GameObject& part(std::string_view path) const {
    rw::GameObject* found = driver.get()->findChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  rw::ObjectHandle vehicle, driver, dancer;
};

TEST_F(VehicleFiguresTest, EachDriverHoldsTheWheelAndPedalsWithItsLimbsWholeAsTheVehicleMoves) {
  ASSERT_GE(catalog().vehicles.size(), 5U);
  // The hands' and feet's places on their bones in the figure model.
  const glm::vec3 hand{0.0F, -0.26F, 0.0F};
  const glm::vec3 foot{0.0F, -0.44F, 0.0F};
  for (const VehicleSpec& spec : catalog().vehicles) {
    build(spec);
    rw::GameObject& cockpit = *vehicle.get()->findChild("Cockpit");
    const struct {
      std::string_view end, lower, target;
      glm::vec3 offset;
    } pins[] = {
        {"Figure/Hips/Torso/UpperArm_L/LowerArm_L/Hand_L", "Figure/Hips/Torso/UpperArm_L/LowerArm_L",
         "SteeringWheelMount/SteeringWheel/LeftGrip", hand},
        {"Figure/Hips/Torso/UpperArm_R/LowerArm_R/Hand_R", "Figure/Hips/Torso/UpperArm_R/LowerArm_R",
         "SteeringWheelMount/SteeringWheel/RightGrip", hand},
        {"Figure/Hips/UpperLeg_L/LowerLeg_L/Foot_L", "Figure/Hips/UpperLeg_L/LowerLeg_L", "LeftPedal", foot},
        {"Figure/Hips/UpperLeg_R/LowerLeg_R/Foot_R", "Figure/Hips/UpperLeg_R/LowerLeg_R", "RightPedal",
         foot}};
    // The wheel is turned by hand here: a sixth of a turn each way is as far as it goes.
    rw::GameObject& wheel = *cockpit.findChild("SteeringWheelMount/SteeringWheel");
    wheel.getComponent<SteeringWheelTurn>()->setEnabled(false);
    for (int step = 0; step < 3; ++step) {
      wheel.transform().localRotation =
          rw::Transform::fromEuler({0.0F, 0.0F, 60.0F * static_cast<float>(step - 1)});
      // The vehicle drives off and turns between the frames.
      vehicle.get()->transform().localPosition = {3.0F * static_cast<float>(step), 0.2F,
                                                  5.0F * static_cast<float>(step)};
      vehicle.get()->transform().setLocalEulerAngles(
          {4.0F * static_cast<float>(step), 30.0F * static_cast<float>(step), 0.0F});
      frames(1);
      for (const auto& pin : pins) {
        const glm::vec3 target = cockpit.findChild(pin.target)->transform().position();
        EXPECT_LT(glm::length(part(pin.end).transform().position() - target), 0.005F)
            << spec.name << ": " << pin.end << " is not on " << pin.target;
        EXPECT_LT(glm::length(jointOf(part(pin.lower), pin.offset) - target), 0.01F)
            << spec.name << ": " << pin.end << " came off its limb (out of reach)";
      }
    }
  }
}

TEST_F(VehicleFiguresTest, TheDancerStandsIdleThenDancesAfterItsDelayWhileTheResultScreenStopsTime) {
  build(catalog().vehicles.front());
  auto* moves = dancer.get()->getComponent<rw::animation::Animator>();
  ASSERT_NE(moves, nullptr);
  engine().setTimeScale(1e-5F);  // as the level-complete screen sets it
  // Wherever the vehicle faces, the figure stands on the same side of it in the world, upright.
  vehicle.get()->transform().setLocalEulerAngles({5.0F, 90.0F, 0.0F});
  dancer.get()->setActive(true);
  const glm::vec3 offset = dancer.get()->transform().position() - vehicle.get()->transform().position();
  EXPECT_GT(offset.x, 3.0F);
  EXPECT_GT(offset.z, 1.0F);
  EXPECT_NEAR(glm::dot(dancer.get()->transform().up(), glm::vec3(0.0F, 1.0F, 0.0F)), 1.0F, 1e-4F);
  frames(30);
  EXPECT_EQ(moves->currentState(), "Idle");
  EXPECT_GT(moves->stateTime(), 0.4F);  // its clip plays on the unscaled clock
  frames(30);
  EXPECT_EQ(moves->currentState(), "Dance");
  EXPECT_TRUE(moves->getBool(content::DanceParameter));
  frames(600);
  EXPECT_EQ(moves->currentState(), "Dance");  // and never turns back while the screen shows
}

}  // namespace
}  // namespace ringway::testing
