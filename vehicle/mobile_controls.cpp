/*
 * Turns the on-screen buttons, wheel and tilt into driving inputs, and shows the panel of the
 * stored control type. The two jobs are independent: `read` picks the steering source from the
 * switches in the settings passed to it, while `update` picks the panel from the control type
 * alone. `awake` has to run before `update`, which uses the settings made there.
 */
#include "vehicle/mobile_controls.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace rw::vehicle {

namespace {

// An empty handle reads as not held, so a scene may leave buttons out.
bool held(const Handle<VehicleTouchButton>& button) {
  const VehicleTouchButton* b = button.get();
  return b != nullptr && b->pressed();
}

void show(const ObjectHandle& panel, bool visible) {
  if (GameObject* o = panel.get()) {
    o->setActive(visible);
  }
}

}  // namespace

void VehicleMobileControls::awake() {
  settings_.emplace(engine().prefs(), engine().log());
}

VehicleInputs VehicleMobileControls::read(const ControlSettings& settings) const {
  VehicleInputs inputs;
  inputs.throttle = (held(gas) ? 1.0F : 0.0F) - (held(brake) ? 1.0F : 0.0F);
  inputs.brake = held(handbrake) ? 1.0F : 0.0F;
  if (settings.useAccelerometer()) {
    // With a sensitivity of 2, a sideways 0.25 g steers by 0.5, and 0.5 g or more gives full
    // steer.
    inputs.steer = std::clamp(engine().input().acceleration().x * tiltSensitivity, -1.0F, 1.0F);
  } else if (settings.useSteeringWheel()) {
    const VehicleSteeringWheel* w = wheel.get();
    // A missing or disabled wheel steers straight ahead; the arrow buttons do not take over.
    inputs.steer = w != nullptr && w->isActiveAndEnabled() ? w->steer() : 0.0F;
  } else {
    inputs.steer = (held(right) ? 1.0F : 0.0F) - (held(left) ? 1.0F : 0.0F);
  }
  return inputs;
}

void VehicleMobileControls::update() {
  const MobileControlType type = settings_->mobileControlType();
  show(touchScreenPanel, type == MobileControlType::TouchScreen);
  show(steeringWheelPanel, type == MobileControlType::SteeringWheel);
  show(gyroPanel, type == MobileControlType::Gyro);
}

}  // namespace rw::vehicle
