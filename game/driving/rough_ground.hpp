#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace ringway {

/// Beside the road the ground is rough: while the player's vehicle is further than `halfWidth`
/// (plus `margin`) from the centre line of the `CoursePath` on this object, it loses speed down to
/// `roughSpeed`, so that cutting across the grass never pays. Speeds are in km/h.
class RoughGround : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RoughGround";

  float halfWidth = 5.0F;
  /// Kerbs and wheel overhang: a vehicle with two wheels on the kerb is still on the road.
  float margin = 1.0F;
  float roughSpeed = 40.0F;
  /// Share of the speed above `roughSpeed` lost per second.
  float drag = 3.0F;

  /// Whether the vehicle was off the road in the last step.
  [[nodiscard]] bool offRoad() const { return offRoad_; }

  void fixedUpdate() override;

 private:
  bool offRoad_ = false;
};

/// The velocity after `seconds` on rough ground: the horizontal part above `limit` (m/s) shrinks
/// by `drag` per second; the vertical part is left to gravity.
[[nodiscard]] glm::vec3 roughGroundVelocity(glm::vec3 velocity, float limit, float drag, float seconds);

}  // namespace ringway
