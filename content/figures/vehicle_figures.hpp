#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway::content {

/// Where a vehicle's driver sits, in the vehicle model's axes (ground at y = 0, nose along +z,
/// the driver on the left).
struct SeatLayout {
  /// The driver's hip joint.
  glm::vec3 hips{-0.4F, 0.45F, -0.4F};
  /// The steering wheel's centre, and how far its top leans away from the driver (degrees).
  glm::vec3 wheel{-0.4F, 0.85F, 0.05F};
  float wheelTilt = 25.0F;
  /// Between the two pedals.
  glm::vec3 pedals{-0.4F, 0.25F, 0.35F};
  /// The figure's size (1: a person 1.78 m tall); low cabins take a smaller driver.
  float scale = 0.9F;
};

/// The seat of the vehicle `spec` names; a vehicle the game does not know gets one worked out
/// from its size.
[[nodiscard]] SeatLayout seatLayout(const VehicleSpec& spec);

/// Seats a driver in `vehicle`, whose model's ground is `groundOffset` below its origin: a
/// steering wheel, and a figure ("Driver") whose hands stay on the wheel and feet on the
/// pedals every frame, its arms and legs following them. Returns the figure's object.
rw::GameObject& seatDriver(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                           float groundOffset);

/// Stands a figure ("Dancer", inactive) beside `vehicle`, where the level-complete screen's camera
/// sees it past the result panel, idle until its
/// `SetState` sends it dancing a moment after it is shown. It plays on the unscaled clock, since
/// the screen that shows it all but stops the game's time. Returns the figure's object.
rw::GameObject& placeDancer(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                            float groundOffset);

}  // namespace ringway::content
