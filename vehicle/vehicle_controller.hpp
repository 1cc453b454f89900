#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/body_action.hpp"
#include "vehicle/control_settings.hpp"
#include "vehicle/mobile_controls.hpp"
#include "vehicle/vehicle_inputs.hpp"
#include "vehicle/wheel_setup.hpp"

namespace rw::physics {
class PhysicsWorld;
class RigidBody;
}  // namespace rw::physics

namespace rw::vehicle {

class VehicleRig;

/// A drivable vehicle: a raycast vehicle over the rigid body of its object (added with
/// `chassisMass` when the object has none), whose colliders form the chassis.
///
/// Every physics step it reads its driver's inputs: the external input while one is set (the
/// scenario runner's `drive`, the autopilot), else, for the player's vehicle, the keyboard and the
/// on-screen controls together (`VehicleMobileControls` of the scene, read with the kit's control
/// settings, auto-acceleration included). Speeds are in the kit's unit, km/h.
class VehicleController final : public Component {
 public:
  static constexpr std::string_view TypeName = "VehicleController";
  static void describe(TypeBuilder<VehicleController>& type);

  /// The nitro boost's top speed.
  static constexpr float NitroMaxSpeed = 900.0F;

  /// 4 or 6 wheels; read when the vehicle is enabled (`rebuild` applies a change).
  std::vector<WheelSetup> wheels = wheelLayout(4);
  VehicleTuning tuning;
  float chassisMass = 1200.0F;
  /// Newtons shared by the powered wheels at full throttle.
  float engineForce = 6000.0F;
  /// Braking impulse per wheel and step at full brake.
  float brakeForce = 60.0F;
  /// Gentle braking while neither throttle nor brake is held.
  float coastBrake = 1.5F;
  /// Degrees at full steer, and how fast the wheels turn toward it (degrees per second).
  float maxSteerAngle = 35.0F;
  float steerSpeed = 200.0F;
  /// No engine force forward beyond this speed, nor in reverse beyond `maxReverseSpeed`.
  float maxSpeed = 220.0F;
  float maxReverseSpeed = 40.0F;
  /// Multiplies `engineForce` (the nitro's push); 1 normally.
  float engineBoost = 1.0F;
  /// Steering tightens with speed: the angle at full steer is `maxSteerAngle` / (1 + speed /
  /// `steerFadeSpeed`), speed in m/s, so that the turn rate stays about the same from a crawl to
  /// top speed and a tap at speed changes lanes instead of spinning the vehicle.
  float steerFadeSpeed = 7.0F;
  /// Seconds from straight to full steer (at most `steerSpeed`); back to straight takes half.
  float steerResponseSeconds = 0.35F;
  /// The player's vehicle reads the keyboard and the on-screen controls; others only drive by
  /// external input.
  bool playerControlled = true;
  /// While set, the player's own controls are ignored (a level's start countdown); external
  /// input still drives the vehicle, and it stays the player's vehicle.
  bool playerInputHeld = false;

  /// Holds these inputs (each -1..1, brake 0..1; clamped) until changed or cleared.
  void setExternalInput(float throttle, float steer, float brake);
  void clearExternalInput();
  [[nodiscard]] bool externallyDriven() const { return external_.has_value(); }
  /// The inputs applied in the last step.
  [[nodiscard]] const VehicleInputs& inputs() const { return inputs_; }

  /// Speed along the vehicle's forward axis (negative when reversing), km/h.
  [[nodiscard]] float forwardSpeed() const;
  /// Speed in any direction, km/h.
  [[nodiscard]] float currentSpeed() const;
  void setMaxSpeed(float speed) { maxSpeed = speed; }
  [[nodiscard]] int wheelCount() const;
  [[nodiscard]] bool wheelOnGround(int wheel) const;
  /// Degrees of wheel angle that full steer gives at `speedKmh` (see `steerFadeSpeed`).
  [[nodiscard]] float steerLimitAt(float speedKmh) const {
    return maxSteerAngle / (1.0F + std::abs(speedKmh) / 3.6F / std::max(0.1F, steerFadeSpeed));
  }
  /// The steering angle of the steered wheels now, degrees (positive to the right).
  [[nodiscard]] float steerAngle() const { return steerAngle_; }
  /// Whether the raycast vehicle is in the simulation.
  [[nodiscard]] bool simulated() const;

  /// Builds the raycast vehicle again from `wheels` and `tuning`.
  void rebuild();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void lateUpdate() override;

 private:
  [[nodiscard]] VehicleRig* rig() const;
  [[nodiscard]] VehicleInputs driverInputs();
  void attach();
  void detach();

  physics::PhysicsWorld* world_ = nullptr;
  Handle<physics::RigidBody> body_;
  physics::ActionKey action_;
  std::optional<ControlSettings> settings_;
  std::optional<VehicleInputs> external_;
  VehicleInputs inputs_;
  float steerAngle_ = 0.0F;
  Handle<VehicleMobileControls> mobile_;
  double nextMobileSearch_ = 0.0;
};

}  // namespace rw::vehicle
