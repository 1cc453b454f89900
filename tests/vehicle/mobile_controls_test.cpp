/*
 * Checks the path from on-screen controls to the inputs a vehicle reads. The settings tests cover
 * the stored choices alone, while the others build pedals, arrows and a wheel in a scene and drive
 * them with simulated touches, keys and tilt. Settings and controls share one preference store, so
 * a setting changed in a test reaches the controls on a later frame. Each touch or release
 * therefore runs a frame before anything is checked.
 */
#include "vehicle/mobile_controls.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "tests/vehicle/vehicle_fixture.hpp"
#include "vehicle/control_settings.hpp"

namespace ringway::testing {
namespace {

using rw::vehicle::ControlSettings;
using rw::vehicle::MobileControlType;
namespace settings_keys = rw::vehicle::settings_keys;

class ControlSettingsTest : public EngineFixture {};

TEST_F(ControlSettingsTest, KeepsEachSettingUnderTheKitsOwnKeys) {
  ControlSettings settings(prefs(), log());
  // Read before anything is stored, so this is the default and not a saved value.
  EXPECT_EQ(settings.mobileControlType(), MobileControlType::TouchScreen);
  EXPECT_FALSE(settings.useAccelerometer());
  settings.setMobileControlType(MobileControlType::Gyro);
  settings.setUseAccelerometer(true);
  settings.setUseSteeringWheel(true);
  settings.setAutoAccelerate(true);
  EXPECT_EQ(prefs().getInt(settings_keys::ControlType), 2);
  EXPECT_EQ(prefs().getInt(settings_keys::UseAccelerometer), 1);
  EXPECT_EQ(prefs().getInt(settings_keys::UseSteeringWheel), 1);
  EXPECT_EQ(prefs().getInt(settings_keys::AutoAccelerate), 1);
  // A second object over the same store shows that the values come from the preferences and not
  // from members of the first one.
  const ControlSettings reread(prefs(), log());
  EXPECT_EQ(reread.mobileControlType(), MobileControlType::Gyro);
  EXPECT_TRUE(reread.autoAccelerate());
  settings.setUseAccelerometer(false);
  EXPECT_EQ(prefs().getInt(settings_keys::UseAccelerometer), 0);
}

TEST_F(ControlSettingsTest, AStoredControlTypeOutsideTheThreeFallsBackToTouchButtonsWithOneWarning) {
  for (int bad : {3, -1}) {
    prefs().setInt(settings_keys::ControlType, bad);
    const ControlSettings settings(prefs(), log());
    EXPECT_EQ(settings.mobileControlType(), MobileControlType::TouchScreen);
    EXPECT_EQ(settings.mobileControlType(), MobileControlType::TouchScreen);
  }
  // Each bad value gets its own settings object, which is read twice. Two objects with one warning
  // each give 2; a warning on every read would give 4.
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "is not 0, 1 or 2"), 2U);
  EXPECT_EQ(prefs().getInt(settings_keys::ControlType), -1) << "the stored value is left as it was";
}

/// A scene with the on-screen controls: pedals at the bottom right, arrows at the bottom left, a
/// wheel centred at (200, 200).
class MobileControlsTest : public VehicleFixture {
 protected:
  MobileControlsTest() : settings(prefs(), log()) {
    rw::GameObject& canvas = scene().create("Controls");
    // The pointer is kept while more objects and components are created below, so it relies on
    // components staying where they are in memory.
    controls = &canvas.addComponent<rw::vehicle::VehicleMobileControls>();
    // A rect is x, y, width, height: this one spans x 900 to 1000, so a touch at (950, 50) hits
    // it. The buttons leave gaps of 20 between them, so one touch never presses two.
    controls->gas = button("Gas", {900, 0, 100, 100});
    controls->brake = button("Brake", {780, 0, 100, 100});
    controls->handbrake = button("Handbrake", {660, 0, 100, 100});
    // The arrows are children of the object registered as the touch panel, and the wheel component
    // sits on its own panel object, so the controls can show or hide either set as a whole.
    rw::GameObject& arrows = scene().create("Arrows");
    controls->left = button("Left", {0, 0, 100, 100}, &arrows);
    controls->right = button("Right", {120, 0, 100, 100}, &arrows);
    controls->touchScreenPanel = arrows.handle();
    rw::GameObject& wheelPanel = scene().create("WheelPanel");
    auto& wheel = wheelPanel.addComponent<rw::vehicle::VehicleSteeringWheel>();
    wheel.centre = {200.0F, 200.0F};
    wheel.radius = 100.0F;
    wheel.maxAngle = 180.0F;
    controls->wheel = wheel.handleAs<rw::vehicle::VehicleSteeringWheel>();
    controls->steeringWheelPanel = wheelPanel.handle();
  }
  rw::Handle<rw::vehicle::VehicleTouchButton> button(const std::string& name, glm::vec4 rect,
                                                     rw::GameObject* parent = nullptr) {
    auto& b = scene().create(name, parent).addComponent<rw::vehicle::VehicleTouchButton>();
    b.rect = rect;
    return b.handleAs<rw::vehicle::VehicleTouchButton>();
  }
  // Calling this again without a release moves the same touch, which is how the tests drag the
  // wheel. The frame in between lets the controls see each position on the way.
  void touch(glm::vec2 at) {
    engine().input().touchAt(at);
    steps(1);
  }
  void release() {
    engine().input().touchEnd();
    steps(1);
  }

  ControlSettings settings;
  rw::vehicle::VehicleMobileControls* controls = nullptr;
};

TEST_F(MobileControlsTest, PedalsDriveTheVehicleTogetherWithTheKeyboard) {
  auto& vehicle = car();
  settle();
  touch({950.0F, 50.0F});
  EXPECT_EQ(vehicle.inputs().throttle, 1.0F);
  release();
  touch({820.0F, 50.0F});
  EXPECT_EQ(vehicle.inputs().throttle, -1.0F);
  release();
  touch({700.0F, 50.0F});
  EXPECT_EQ(vehicle.inputs().brake, 1.0F);
  release();
  EXPECT_EQ(vehicle.inputs(), rw::vehicle::VehicleInputs{});

  // The primary pointer button works as a touch does.
  engine().input().setMousePosition({950.0F, 50.0F});
  engine().input().pressMouse(0);
  // The pedal gives the throttle and the keyboard the steering, so the result must merge both
  // sources value by value.
  engine().input().pressKey(rw::Key::Left);
  steps(1);
  EXPECT_EQ(vehicle.inputs(), (rw::vehicle::VehicleInputs{1.0F, -1.0F, 0.0F}));
}

// One combination of stored switches and the steering it must produce. The name becomes part of
// the test's name, so it has to be unique and made of letters and digits.
struct SteeringCase {
  const char* name;
  MobileControlType type;
  bool accelerometer;
  bool wheel;
  float expectedSteer;
};

class MobileSteeringTest : public MobileControlsTest, public ::testing::WithParamInterface<SteeringCase> {};

// Every case makes the same tilt and the same wheel drag, so the steering value alone tells which
// source was used: -0.5 for the tilt, 0.5 for the wheel (90 of 180 degrees), 0 for the untouched
// arrows.
TEST_P(MobileSteeringTest, SteersFromTheSourceTheSwitchesChoose) {
  const SteeringCase& c = GetParam();
  settings.setMobileControlType(c.type);
  settings.setUseAccelerometer(c.accelerometer);
  settings.setUseSteeringWheel(c.wheel);
  auto& vehicle = car();
  engine().input().setAcceleration({-0.25F, 0.0F, -1.0F});  // tilted left: -0.5 at the default sensitivity
  // Grab the wheel at its top and drag a quarter turn clockwise; the right arrow is not touched.
  touch({200.0F, 280.0F});
  touch({280.0F, 200.0F});
  steps(1);  // the vehicle reads the wheel as the wheel stood at the end of the last frame
  EXPECT_NEAR(vehicle.inputs().steer, c.expectedSteer, 1e-3F);
  release();
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MobileSteeringTest,
    ::testing::Values(
        SteeringCase{"Accelerometer", MobileControlType::Gyro, true, false, -0.5F},
        SteeringCase{"AccelerometerWinsOverTheWheel", MobileControlType::SteeringWheel, true, true, -0.5F},
        SteeringCase{"Wheel", MobileControlType::SteeringWheel, false, true, 0.5F},
        SteeringCase{"ArrowsWhenNeitherIsOn", MobileControlType::TouchScreen, false, false, 0.0F}),
    [](const ::testing::TestParamInfo<SteeringCase>& info) { return std::string(info.param.name); });

// Relies on the defaults: the control type starts as the touch screen, so the arrow panel is
// shown, and neither switch has been turned on.
TEST_F(MobileControlsTest, TheArrowButtonsSteerWhenNeitherSwitchIsOn) {
  auto& vehicle = car();
  touch({150.0F, 50.0F});
  EXPECT_EQ(vehicle.inputs().steer, 1.0F);
  release();
  touch({50.0F, 50.0F});
  EXPECT_EQ(vehicle.inputs().steer, -1.0F);
}

TEST_F(MobileControlsTest, TheWheelTurnsClockwiseToTheRightStopsAtItsLimitAndReturnsWhenReleased) {
  settings.setMobileControlType(MobileControlType::SteeringWheel);
  // The panel shown changes during a frame, so one has to pass before the wheel is touched; under
  // the default type its panel is hidden.
  steps(1);
  rw::vehicle::VehicleSteeringWheel& wheel = *controls->wheel;
  touch({150.0F, 200.0F});  // inside, left of the centre
  EXPECT_TRUE(wheel.grabbed());
  touch({200.0F, 250.0F});  // a quarter turn clockwise
  EXPECT_NEAR(wheel.angle(), 90.0F, 1e-3F);
  touch({250.0F, 200.0F});
  // The drag has now gone from left over the top and right to the bottom, 270 degrees in all, but
  // the angle stops at maxAngle and steer is 180 / 180 = 1.
  touch({200.0F, 150.0F});  // three quarters: held at the 180 degree limit
  EXPECT_NEAR(wheel.angle(), 180.0F, 1e-3F);
  EXPECT_FLOAT_EQ(wheel.steer(), 1.0F);
  release();
  EXPECT_FALSE(wheel.grabbed());
  steps(30);
  EXPECT_FLOAT_EQ(wheel.angle(), 0.0F);

  // About 424 units from the centre against a radius of 100. A drag that begins outside must not
  // take hold of the wheel or turn it.
  touch({500.0F, 500.0F});  // outside the wheel
  touch({510.0F, 480.0F});
  EXPECT_FALSE(wheel.grabbed());
  EXPECT_FLOAT_EQ(wheel.angle(), 0.0F);
}

TEST_F(MobileControlsTest, AutoAccelerationDrivesUntilTheBrakeIsHeld) {
  settings.setAutoAccelerate(true);
  auto& vehicle = car();
  steps(1);
  EXPECT_EQ(vehicle.inputs().throttle, 1.0F);
  touch({820.0F, 50.0F});
  // The brake pedal must replace the automatic throttle, not add to it, which would give 0.
  EXPECT_EQ(vehicle.inputs().throttle, -1.0F);
  release();
  engine().input().pressKey(rw::Key::Space);
  steps(1);
  // The handbrake also suspends the automatic throttle, even when it comes from the keyboard;
  // otherwise the engine would push against the brake.
  EXPECT_EQ(vehicle.inputs().throttle, 0.0F);
  EXPECT_EQ(vehicle.inputs().brake, 1.0F);
}

TEST_F(MobileControlsTest, ShowsThePanelOfTheChosenControlType) {
  rw::GameObject& arrows = *controls->touchScreenPanel;
  rw::GameObject& wheelPanel = *controls->steeringWheelPanel;
  struct Case {
    MobileControlType type;
    bool arrowsShown;
    bool wheelShown;
  };
  // The order starts away from the default type and ends on it, so each case has to switch at
  // least one panel and none passes just because nothing happened.
  for (const Case& c :
       {Case{MobileControlType::SteeringWheel, false, true}, Case{MobileControlType::Gyro, false, false},
        Case{MobileControlType::TouchScreen, true, false}}) {
    settings.setMobileControlType(c.type);
    steps(1);
    EXPECT_EQ(arrows.activeSelf(), c.arrowsShown) << static_cast<int>(c.type);
    EXPECT_EQ(wheelPanel.activeSelf(), c.wheelShown) << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace ringway::testing
