#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace rw::vehicle {

class VehicleController;

/// Follows a vehicle from behind and above, smoothly, and looks at it. It only moves its own
/// transform (position, and a rotation whose forward axis points at `lookAtPoint()`); whatever
/// renders the scene reads that. Without a target it follows the player's vehicle.
class VehicleChaseCamera final : public Component {
 public:
  static constexpr std::string_view TypeName = "VehicleChaseCamera";

  ObjectHandle target;
  /// Metres behind and above the target, and the height above it that the camera looks at.
  float distance = 7.5F;
  float height = 3.0F;
  float lookAtHeight = 1.6F;
  /// How quickly the camera eases to its height above the target, per second.
  float followRate = 4.0F;
  /// How quickly it swings round behind a turning target, per second.
  float turnRate = 3.0F;

  [[nodiscard]] glm::vec3 lookAtPoint() const { return lookAt_; }
  /// Jumps straight to the place behind the target on the next frame (after a respawn).
  void snap() { snapNext_ = true; }

  void lateUpdate() override;

 private:
  glm::vec3 lookAt_{0.0F};
  /// The heading the camera follows, flattened to the ground plane.
  glm::vec3 heading_{0.0F, 0.0F, 1.0F};
  bool snapNext_ = true;
  ObjectHandle following_;
  Handle<VehicleController> player_;
};

}  // namespace rw::vehicle
