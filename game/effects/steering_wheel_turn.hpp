#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {

/// Turns a steering wheel with its vehicle's steering: every update the wheel object is turned
/// about its own z axis (the column) by the front wheels' angle times `ratio` (at most `maxTurn`), from the
/// rest placement it had at the start. It runs in update, so whatever holds the wheel in late update (a
/// driver's hands) follows this frame's turn. Without a vehicle it stays at rest.
class SteeringWheelTurn : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SteeringWheelTurn";

  rw::Handle<rw::vehicle::VehicleController> vehicle;
  /// Turns of the steering wheel per turn of the road wheels.
  float ratio = 4.0F;
  /// The most it turns either way, in degrees: a sixth of a turn keeps both hands on the rim
  /// within a seated driver's reach.
  float maxTurn = 60.0F;

  void start() override;
  void update() override;

 private:
  glm::quat rest_{1.0F, 0.0F, 0.0F, 0.0F};
};

}  // namespace ringway
