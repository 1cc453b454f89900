#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "vehicle/control_settings.hpp"
#include "vehicle/steering_wheel.hpp"
#include "vehicle/touch_button.hpp"
#include "vehicle/vehicle_inputs.hpp"

namespace rw::vehicle {

/// The on-screen controls of a driving scene, read by the player's vehicle. The pedals always
/// work; steering comes from the accelerometer, the wheel or the arrow buttons as the kit's
/// control settings say, and the panel of the chosen control type is the one shown.
class VehicleMobileControls final : public Component {
 public:
  static constexpr std::string_view TypeName = "VehicleMobileControls";

  Handle<VehicleTouchButton> gas;
  /// Brakes while moving forward, then reverses.
  Handle<VehicleTouchButton> brake;
  Handle<VehicleTouchButton> handbrake;
  Handle<VehicleTouchButton> left;
  Handle<VehicleTouchButton> right;
  Handle<VehicleSteeringWheel> wheel;
  /// Shown for the control type of the same name; any may be empty.
  ObjectHandle touchScreenPanel;
  ObjectHandle steeringWheelPanel;
  ObjectHandle gyroPanel;
  /// Steer for each unit of sideways acceleration (in g) when tilting.
  float tiltSensitivity = 2.0F;

  /// This frame's inputs from the screen and the accelerometer.
  [[nodiscard]] VehicleInputs read(const ControlSettings& settings) const;

  void awake() override;
  void update() override;

 private:
  std::optional<ControlSettings> settings_;
};

}  // namespace rw::vehicle
