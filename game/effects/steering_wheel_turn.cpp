#include "game/effects/steering_wheel_turn.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"

namespace ringway {

void SteeringWheelTurn::start() {
  rest_ = transform().localRotation;
}

void SteeringWheelTurn::update() {
  const rw::vehicle::VehicleController* controller = vehicle.get();
  const float angle =
      controller != nullptr ? std::clamp(controller->steerAngle() * ratio, -maxTurn, maxTurn) : 0.0F;
  // The wheel's face looks back at the driver along +z: steering right turns its top to the right.
  transform().localRotation = rest_ * rw::Transform::fromEuler({0.0F, 0.0F, angle});
}

}  // namespace ringway
