/*
 * Drives whole vehicles through the physics simulation and checks how they move, from resting on
 * the suspension to top speed, reversing and removal. Most tests settle the car first, set an
 * external input once and let it hold while frames run, then compare speed, position or tilt with
 * wide bounds instead of exact values. The rest check which inputs a vehicle obeys and which
 * vehicle counts as the player's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/vehicle/vehicle_fixture.hpp"
#include "vehicle/find_vehicle.hpp"

namespace ringway::testing {
namespace {

class VehicleControllerTest : public VehicleFixture {};

TEST_F(VehicleControllerTest, RestsOnItsWheelsThenAcceleratesSteersRightAndBrakesToAStop) {
  auto& vehicle = car();
  settle();
  ASSERT_TRUE(vehicle.simulated());
  for (int i = 0; i < vehicle.wheelCount(); ++i) {
    EXPECT_TRUE(vehicle.wheelOnGround(i)) << "wheel " << i;
  }
  const rw::Transform& t = vehicle.transform();
  // The chassis box is 0.6 high and centred 0.6 above the origin, so its underside is at 0.3. A
  // car lying on its chassis would have its origin near -0.3, well below this bound.
  EXPECT_GT(t.localPosition.y, 0.1F) << "held up by the suspension, not the chassis";
  EXPECT_LT(vehicle.currentSpeed(), 1.0F);

  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(3.0F);
  EXPECT_GT(vehicle.forwardSpeed(), 30.0F);
  EXPECT_GT(t.localPosition.z, 10.0F);
  EXPECT_NEAR(t.localPosition.x, 0.0F, 0.5F);

  vehicle.setExternalInput(0.3F, 1.0F, 0.0F);
  drive(1.5F);
  EXPECT_GT(t.forward().x, 0.3F) << "heading turned toward +x, the vehicle's right";
  EXPECT_GT(t.localPosition.x, 1.0F);
  // Full steering input leads to the limit for the present speed, which is lower than
  // maxSteerAngle once the car moves.
  EXPECT_NEAR(vehicle.steerAngle(), vehicle.steerLimitAt(vehicle.forwardSpeed()), 2.0F);

  vehicle.setExternalInput(0.0F, 0.0F, 1.0F);
  drive(4.0F);
  EXPECT_LT(vehicle.currentSpeed(), 1.0F);
  EXPECT_GT(t.up().y, 0.95F) << "still upright";
}

TEST_F(VehicleControllerTest, SteeringTightensWithSpeedSoATapAtSpeedChangesLanesWithoutSpinning) {
  auto& vehicle = car();
  EXPECT_FLOAT_EQ(vehicle.steerLimitAt(0.0F), vehicle.maxSteerAngle) << "full lock when parking";
  EXPECT_LT(vehicle.steerLimitAt(100.0F), vehicle.maxSteerAngle * 0.3F);
  settle();
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  // Gives up after 300 rounds of 0.1 s, 30 s in all, so a car that is too slow fails the assertion
  // below instead of looping for ever.
  for (int i = 0; i < 300 && vehicle.forwardSpeed() < 80.0F; ++i) {
    drive(0.1F);
  }
  ASSERT_GE(vehicle.forwardSpeed(), 80.0F);
  const rw::Transform& t = vehicle.transform();
  const glm::vec3 before = t.forward();
  vehicle.setExternalInput(1.0F, 1.0F, 0.0F);
  // The step count is truncated: 0.25 * 50 = 12.5 gives 12 steps, or 0.24 s.
  drive(0.25F);
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(1.0F);
  // Rounding can put the dot product of two unit vectors just above 1, where acos gives
  // not-a-number and both comparisons below would fail, hence the clamp.
  const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, t.forward()), -1.0F, 1.0F)));
  EXPECT_GT(turned, 1.0F) << "the tap steers";
  EXPECT_LT(turned, 15.0F) << "a quarter-second tap at speed is a lane change, not a turn";
  EXPECT_GT(t.up().y, 0.95F);
}

TEST_F(VehicleControllerTest, AtTopSpeedOverAFarStretchOfAHugeGroundItStaysLevelOnAllWheels) {
  // The wheels' rays against a ground box kilometres wide once missed it now and then: the car
  // bounced, pitched and at speed sank onto its chassis.
  auto& vehicle = car();
  vehicle.engineForce = 8000.0F;
  vehicle.maxSpeed = 140.0F;
  settle();
  const float rideHeight = vehicle.transform().localPosition.y;
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  float lowest = rideHeight;
  float leastUp = 1.0F;
  int airborne = 0;
  // 2000 steps are 40 s. The ground ends at z = 2000, so a higher speed or a longer run could take
  // the car over its edge and make the wheel checks fail for the wrong reason.
  for (int step = 0; step < 50 * 40; ++step) {
    steps(1);
    lowest = std::min(lowest, vehicle.transform().localPosition.y);
    leastUp = std::min(leastUp, vehicle.transform().up().y);
    for (int i = 0; i < vehicle.wheelCount(); ++i) {
      // Counts every wheel on every step, because a miss that lasts a single step would be gone by
      // the end of the run.
      airborne += vehicle.wheelOnGround(i) ? 0 : 1;
    }
  }
  EXPECT_GT(vehicle.forwardSpeed(), 120.0F);
  EXPECT_GT(vehicle.transform().localPosition.z, 1000.0F);
  EXPECT_EQ(airborne, 0);
  EXPECT_GT(lowest, rideHeight - 0.1F);
  EXPECT_GT(leastUp, 0.99F);
}

TEST_F(VehicleControllerTest, ABackwardThrottleBrakesWhileMovingForwardThenReversesUpToItsLimit) {
  auto& vehicle = car();
  vehicle.maxReverseSpeed = 15.0F;
  settle();
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(2.0F);
  vehicle.setExternalInput(-1.0F, 0.0F, 0.0F);
  steps(1);
  // One step after the switch the car still rolls forward although the throttle already reads -1,
  // so the sign of the throttle does not tell the direction of travel.
  EXPECT_GT(vehicle.forwardSpeed(), 10.0F);
  EXPECT_EQ(vehicle.inputs().throttle, -1.0F);
  drive(6.0F);
  EXPECT_LT(vehicle.forwardSpeed(), -8.0F) << "reversing";
  EXPECT_GT(vehicle.forwardSpeed(), -17.0F) << "within the reverse limit";
}

TEST_F(VehicleControllerTest, TheTopSpeedCapsTheEngineAndTheNitroValueLiftsIt) {
  auto& vehicle = car();
  vehicle.maxSpeed = 40.0F;
  settle();
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(8.0F);
  EXPECT_NEAR(vehicle.forwardSpeed(), 40.0F, 2.0F);
  // Goes through the call by name, with the number passed as a double, and must end up in the
  // float maxSpeed as 900.
  EXPECT_FALSE(vehicle.call(
      "SetMaxSpeed",
      std::vector<rw::Value>{rw::Value(static_cast<double>(rw::vehicle::VehicleController::NitroMaxSpeed))}));
  drive(3.0F);
  EXPECT_FLOAT_EQ(vehicle.maxSpeed, 900.0F);
  EXPECT_GT(vehicle.forwardSpeed(), 50.0F);
}

TEST_F(VehicleControllerTest, ExternalInputHoldsUntilChangedAndOverridesTheKeyboard) {
  auto& vehicle = car();
  settle();
  engine().input().pressKey(rw::Key::Up);
  steps(1);
  EXPECT_EQ(vehicle.inputs().throttle, 1.0F);

  EXPECT_FALSE(vehicle.call("SetExternalInput",
                            std::vector<rw::Value>{rw::Value(0.0), rw::Value(-0.5), rw::Value(2.0)}));
  steps(10);
  // The Up key is still held here, so a throttle of 0 shows that external input replaces the
  // keyboard instead of merging with it. The brake of 2.0 is cut to 1.
  EXPECT_EQ(vehicle.inputs(), (rw::vehicle::VehicleInputs{0.0F, -0.5F, 1.0F})) << "held, and clamped";
  EXPECT_TRUE(vehicle.externallyDriven());

  vehicle.clearExternalInput();
  steps(1);
  EXPECT_EQ(vehicle.inputs().throttle, 1.0F) << "the keyboard drives again";
}

TEST_F(VehicleControllerTest, AVehicleThatIsNotThePlayersIgnoresTheKeyboard) {
  auto& vehicle = car();
  vehicle.playerControlled = false;
  settle();
  engine().input().pressKey(rw::Key::W);
  steps(5);
  EXPECT_EQ(vehicle.inputs(), rw::vehicle::VehicleInputs{});
}

TEST_F(VehicleControllerTest, SixWheelsDriveAndOtherCountsAreRefused) {
  auto& six = car("Six", {0.0F, 1.0F, 0.0F}, 6);
  auto& five = car("Five", {10.0F, 1.0F, 0.0F});
  // Taking one of the default four wheels away leaves three, despite the variable's name. The
  // error must appear once, not again on each of the 50 settling steps.
  five.wheels.pop_back();
  five.rebuild();
  settle();
  EXPECT_EQ(six.wheelCount(), 6);
  EXPECT_FALSE(five.simulated());
  EXPECT_EQ(log().count(rw::LogLevel::Error, "needs 4 or 6 wheels, has 3"), 1U);
  six.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(2.0F);
  EXPECT_GT(six.forwardSpeed(), 15.0F);
}

TEST_F(VehicleControllerTest, WheelsRollOverTriggersAsIfTheyWereNotThere) {
  auto& vehicle = car();
  // The trigger spans z 7 to 17 and reaches up to y = 1.5. If the wheels took it for ground, the
  // car would climb far more than the 0.1 allowed below.
  trigger("Ring", {0.0F, 0.5F, 12.0F}, {10.0F, 2.0F, 10.0F});
  settle();
  const float rideHeight = vehicle.transform().localPosition.y;
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  float highest = rideHeight;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    highest = std::max(highest, vehicle.transform().localPosition.y);
  }
  EXPECT_GT(vehicle.transform().localPosition.z, 17.0F) << "drove right through";
  EXPECT_LT(highest, rideHeight + 0.1F);
}

TEST_F(VehicleControllerTest, DeactivatedAndBackTheVehicleDrivesAgainAndWheelModelsFollow) {
  auto& vehicle = car();
  // The model is a child of the vehicle, so its local position and the wheel's connection point
  // are in the same space and can be compared directly.
  rw::GameObject& wheelModel = scene().create("FrontLeft", &vehicle.gameObject());
  vehicle.wheels.front().visual = wheelModel.handle();
  vehicle.rebuild();
  settle();
  const glm::vec3 connection = vehicle.wheels.front().connection;
  EXPECT_NEAR(wheelModel.transform().localPosition.x, connection.x, 1e-3F);
  EXPECT_LT(wheelModel.transform().localPosition.y, connection.y) << "hangs below its mount";

  vehicle.gameObject().setActive(false);
  EXPECT_FALSE(vehicle.simulated());
  vehicle.gameObject().setActive(true);
  settle();
  EXPECT_TRUE(vehicle.simulated());
  vehicle.setExternalInput(1.0F, 0.0F, 0.0F);
  drive(1.0F);
  EXPECT_GT(vehicle.forwardSpeed(), 5.0F);

  // The steps that follow check that the simulation keeps running once the vehicle is gone. The
  // vehicle and wheelModel references must not be used after this.
  engine().destroyImmediate(vehicle.gameObject());
  steps(2);
}

TEST_F(VehicleControllerTest, ThePlayersVehicleIsTheFirstActivePlayerControlledOne) {
  // The rival is created first, so a search that ignored playerControlled would return it. It also
  // stays active at the end, where the result must be empty.
  auto& rival = car("Rival", {10.0F, 1.0F, 0.0F});
  rival.playerControlled = false;
  auto& player = car("Player");
  EXPECT_EQ(rw::vehicle::findPlayerVehicle(engine()).get(), &player);
  player.gameObject().setActive(false);
  EXPECT_FALSE(rw::vehicle::findPlayerVehicle(engine()));
}

}  // namespace
}  // namespace ringway::testing
