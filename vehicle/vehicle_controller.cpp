/*
 * Drives a Bullet raycast vehicle from external, keyboard or on-screen inputs. `awake` finds or
 * adds the body, and enabling the component attaches a `VehicleRig` to that body in the physics
 * world. Each fixed step then turns the inputs into engine force, brake and steering, and
 * `lateUpdate` poses the wheel models from the simulated wheels. Both fetch the rig through
 * `rig()` and do nothing while there is none.
 */
#include "vehicle/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "vehicle/keyboard_controls.hpp"
#include "vehicle/vehicle_rig.hpp"

namespace rw::vehicle {

namespace {

constexpr float MetresPerSecondToKmh = 3.6F;
/// Moving forward faster than this, a backward throttle brakes instead of reversing.
constexpr float ReverseThresholdKmh = 1.0F;

// Never passes the target: going from 9 to 10 with a step of 3 gives 10. The step must not be
// negative.
float approach(float current, float target, float step) {
  return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

}  // namespace

void VehicleController::describe(TypeBuilder<VehicleController>& type) {
  type.op("SetExternalInput", &VehicleController::setExternalInput)
      .op("ClearExternalInput", &VehicleController::clearExternalInput)
      .op("SetMaxSpeed", &VehicleController::setMaxSpeed);
}

// The inputs stay in force until they are cleared, not just for one step, and they override the
// player's controls even while `playerInputHeld` is set.
void VehicleController::setExternalInput(float throttle, float steer, float brake) {
  external_ = VehicleInputs{throttle, steer, brake}.clamped();
}

void VehicleController::clearExternalInput() {
  external_.reset();
}

void VehicleController::awake() {
  settings_.emplace(engine().prefs(), engine().log());
  auto* body = gameObject().getComponent<physics::RigidBody>();
  // `chassisMass` is given only to a body added here; one already on the object is not changed to
  // it.
  if (body == nullptr) {
    body = &gameObject().addComponent<physics::RigidBody>(chassisMass);
  }
  // Engine force from a raycast vehicle does not wake a sleeping Bullet body, so a parked vehicle
  // that fell asleep could not drive off.
  body->setAllowSleep(false);
  body_ = body->handleAs<physics::RigidBody>();
}

void VehicleController::onEnable() {
  attach();
}

void VehicleController::onDisable() {
  detach();
}

void VehicleController::rebuild() {
  // The old rig has to go first, or its action would stay in the world beside the new one. A
  // disabled vehicle is left detached until `onEnable` attaches it.
  detach();
  if (isActiveAndEnabled()) {
    attach();
  }
}

void VehicleController::attach() {
  if (world_ == nullptr) {
    world_ = physics::findPhysics(engine());
  }
  const physics::RigidBody* body = body_.get();
  if (world_ == nullptr || body == nullptr) {
    engine().log().warning("VehicleController on '" + gameObject().name() + "' has no physics world or body");
    return;
  }
  if (wheels.size() != 4 && wheels.size() != 6) {
    engine().log().error("VehicleController on '" + gameObject().name() + "' needs 4 or 6 wheels, has " +
                         std::to_string(wheels.size()));
    return;
  }
  // The lambda holds copies of the tuning and wheels, so it does not depend on this component, and
  // later edits to those fields reach the rig only through the next attach.
  action_ = world_->attachAction(
      *body, [tuning = tuning, wheels = wheels](btDynamicsWorld& world, btRigidBody& chassis) {
        return std::make_unique<VehicleRig>(world, chassis, tuning, wheels);
      });
}

void VehicleController::detach() {
  if (world_ != nullptr && action_.valid()) {
    world_->detachAction(action_);
  }
  // Clearing the handle makes a second detach harmless, as when `rebuild` is called on a disabled
  // vehicle.
  action_ = {};
}

VehicleRig* VehicleController::rig() const {
  // The cast holds because `attach` is the only place that sets `action_`, and it always makes a
  // `VehicleRig`.
  return world_ == nullptr || !action_.valid() ? nullptr : static_cast<VehicleRig*>(world_->action(action_));
}

bool VehicleController::simulated() const {
  return rig() != nullptr;
}

// Signed, in km/h: 10 m/s along the nose gives 36, and reversing gives a negative value.
// `currentSpeed` has no sign and includes sideways and vertical motion.
float VehicleController::forwardSpeed() const {
  const physics::RigidBody* body = body_.get();
  return body == nullptr ? 0.0F : glm::dot(body->velocity(), transform().forward()) * MetresPerSecondToKmh;
}

float VehicleController::currentSpeed() const {
  const physics::RigidBody* body = body_.get();
  return body == nullptr ? 0.0F : glm::length(body->velocity()) * MetresPerSecondToKmh;
}

int VehicleController::wheelCount() const {
  VehicleRig* r = rig();
  return r == nullptr ? 0 : r->vehicle().getNumWheels();
}

bool VehicleController::wheelOnGround(int wheel) const {
  VehicleRig* r = rig();
  return r != nullptr && wheel >= 0 && wheel < r->vehicle().getNumWheels() &&
         r->vehicle().getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

// External inputs come first. Without them, a vehicle that is not the player's, or whose input is
// held, gets zero inputs; otherwise keyboard and on-screen controls are merged.
VehicleInputs VehicleController::driverInputs() {
  if (external_) {
    return *external_;
  }
  if (!playerControlled || playerInputHeld) {
    return {};
  }
  VehicleInputs in = readKeyboard(engine().input());
  // The search runs at most once per unscaled second while no controls are known, and starts again
  // if the known ones are destroyed.
  if (!mobile_ && engine().time().unscaledTime >= nextMobileSearch_) {
    // The controls belong to the scene, not to the vehicle template: look them up, now and then.
    if (auto* found = engine().findComponent<VehicleMobileControls>()) {
      mobile_ = found->handleAs<VehicleMobileControls>();
    }
    nextMobileSearch_ = engine().time().unscaledTime + 1.0;
  }
  if (const VehicleMobileControls* controls = mobile_.get();
      controls != nullptr && controls->isActiveAndEnabled()) {
    in = strongest(in, controls->read(*settings_));
  }
  // Any throttle or brake from the driver takes precedence, so braking and reversing still work
  // with automatic acceleration on.
  if (settings_->autoAccelerate() && in.throttle == 0.0F && in.brake == 0.0F) {
    in.throttle = 1.0F;
  }
  return in;
}

void VehicleController::fixedUpdate() {
  VehicleRig* r = rig();
  if (r == nullptr) {
    return;
  }
  btRaycastVehicle& vehicle = r->vehicle();
  inputs_ = driverInputs().clamped();

  const float speed = forwardSpeed();
  float drive = 0.0F;
  float braking = inputs_.brake;
  if (inputs_.throttle > 0.0F && speed < maxSpeed) {
    drive = inputs_.throttle * engineForce * engineBoost;
  } else if (inputs_.throttle < 0.0F) {
    // A backward throttle of -0.5 at 20 km/h brakes by half. At 1 km/h or less it becomes reverse
    // drive, until the reverse speed limit is reached; the boost applies only to forward drive.
    if (speed > ReverseThresholdKmh) {
      braking = std::max(braking, -inputs_.throttle);
    } else if (-speed < maxReverseSpeed) {
      drive = inputs_.throttle * engineForce;
    }
  }
  // The coasting brake acts only when there is neither braking nor drive. That includes a throttle
  // held at `maxSpeed`, where the drive has been cut to 0.
  const float brake = braking > 0.0F ? braking * brakeForce : (drive == 0.0F ? coastBrake : 0.0F);
  const float steerLimit = steerLimitAt(speed);
  // The wheels take about `steerResponseSeconds` from the middle to the limit: 30 degrees in 0.25
  // seconds is 120 degrees per second, unless `steerSpeed` is lower. The floor of 0.01 avoids
  // dividing by zero.
  const float steerRate = std::min(steerSpeed, steerLimit / std::max(0.01F, steerResponseSeconds));
  // Back to the middle faster than away from it, so letting go straightens the vehicle at once.
  const float target = inputs_.steer * steerLimit;
  // The sign test covers a change of side: going from 20 to -30 degrees is a larger angle, yet it
  // runs at double rate until it crosses the middle.
  const bool returning = std::abs(target) < std::abs(steerAngle_) || target * steerAngle_ < 0.0F;
  steerAngle_ =
      approach(steerAngle_, target, steerRate * (returning ? 2.0F : 1.0F) * engine().time().fixedDeltaTime);

  // `wheels` can be changed after the rig was built, so only indices valid in both are used.
  const int count = std::min(vehicle.getNumWheels(), static_cast<int>(wheels.size()));
  // The drive is shared out, so the total does not depend on the number of powered wheels: 4000
  // over two wheels is 2000 each. The minimum of 1 avoids dividing by zero when none is powered.
  const auto powered = static_cast<float>(std::max<std::ptrdiff_t>(
      1, std::count_if(wheels.begin(), wheels.end(), [](const WheelSetup& w) { return w.powered; })));
  for (int i = 0; i < count; ++i) {
    const WheelSetup& w = wheels[static_cast<std::size_t>(i)];
    vehicle.applyEngineForce(w.powered ? drive / powered : 0.0F, i);
    vehicle.setBrake(w.braked ? brake : 0.0F, i);
    // The steering angle is kept in degrees, while Bullet takes radians.
    vehicle.setSteeringValue(w.steered ? glm::radians(steerAngle_) : 0.0F, i);
  }
}

void VehicleController::lateUpdate() {
  VehicleRig* r = rig();
  if (r == nullptr) {
    return;
  }
  btRaycastVehicle& vehicle = r->vehicle();
  Transform& self = transform();
  const glm::quat chassis = self.rotation();
  // Wheel models hung under the vehicle are placed in its space, from one inverse of its world
  // matrix: setting each one's world pose walks the parent chain again for every wheel.
  const glm::mat4 toChassis = glm::inverse(self.worldMatrix());
  const int count = std::min(vehicle.getNumWheels(), static_cast<int>(wheels.size()));
  for (int i = 0; i < count; ++i) {
    GameObject* visual = wheels[static_cast<std::size_t>(i)].visual.get();
    if (visual == nullptr) {
      continue;
    }
    // This has to come before the wheel's transform is read below, as it is what refreshes it.
    // Passing false uses the body's simulated pose, not the interpolated one of its motion state.
    vehicle.updateWheelTransform(i, false);
    const btWheelInfo& info = vehicle.getWheelInfo(i);
    // The chassis turned by the wheel's steering, then spun about the axle.
    const glm::quat steering = glm::angleAxis(info.m_steering, glm::vec3(0.0F, 1.0F, 0.0F));
    const glm::quat spin = glm::angleAxis(info.m_rotation, glm::vec3(1.0F, 0.0F, 0.0F));
    const glm::vec3 position = physics::toGlm(vehicle.getWheelTransformWS(i).getOrigin());
    Transform& wheel = visual->transform();
    // A direct child already inherits the chassis rotation, so its local rotation leaves that out;
    // under any other parent the world rotation has to include it.
    if (wheel.parent() == &self) {
      wheel.localPosition = glm::vec3(toChassis * glm::vec4(position, 1.0F));
      wheel.localRotation = steering * spin;
    } else {
      wheel.setPosition(position);
      wheel.setRotation(chassis * steering * spin);
    }
  }
}

}  // namespace rw::vehicle
