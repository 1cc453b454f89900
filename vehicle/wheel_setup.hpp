#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/handle.hpp"

namespace rw::vehicle {

/// One wheel of a vehicle.
struct WheelSetup {
  /// Where the suspension meets the chassis, in the vehicle object's space (x right, y up, z forward).
  glm::vec3 connection{0.0F};
  float radius = 0.4F;
  bool front = false;
  bool steered = false;
  bool powered = false;
  bool braked = true;
  /// The wheel model moved to the simulated wheel's pose every frame; may be empty.
  ObjectHandle visual;
};

/// Suspension and grip shared by every wheel of a vehicle.
struct VehicleTuning {
  float suspensionRestLength = 0.3F;
  /// Spring per unit of chassis mass (per metre of compression).
  float suspensionStiffness = 20.0F;
  float dampingCompression = 4.4F;
  float dampingRelaxation = 2.3F;
  float maxSuspensionTravelCm = 50.0F;
  float maxSuspensionForce = 50000.0F;
  float frictionSlip = 2.5F;
  /// Below 1, the chassis rolls less in bends than the wheel forces would make it.
  float rollInfluence = 0.1F;
};

/// A wheel layout for a car: a steered front axle at `frontZ`, and one (4 wheels) or two (6 wheels)
/// powered rear axles between `rearZ` and the middle. Any other count gives no wheels.
[[nodiscard]] std::vector<WheelSetup> wheelLayout(int count, float halfTrack = 0.8F, float frontZ = 1.3F,
                                                  float rearZ = -1.3F, float height = 0.4F,
                                                  float radius = 0.4F);

}  // namespace rw::vehicle
