#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace rw::vehicle {

/// An on-screen steering wheel. A touch (or the held primary pointer button) that lands inside the
/// wheel grabs it; turning around the centre turns the wheel, clockwise to the right, up to
/// `maxAngle` either way. Let go, it returns to the middle at `returnSpeed`.
class VehicleSteeringWheel final : public Component {
 public:
  static constexpr std::string_view TypeName = "VehicleSteeringWheel";

  /// Centre and radius in pixels from the bottom-left corner of the screen.
  glm::vec2 centre{0.0F};
  float radius = 100.0F;
  /// Degrees of wheel turn for a full steer.
  float maxAngle = 270.0F;
  /// Degrees per second (unscaled) back toward the middle once released.
  float returnSpeed = 600.0F;

  /// -1 (full left) .. 1 (full right).
  [[nodiscard]] float steer() const;
  /// Degrees the wheel is turned, clockwise positive (for drawing it).
  [[nodiscard]] float angle() const { return angle_; }
  [[nodiscard]] bool grabbed() const { return grabbed_; }

  void update() override;
  void onDisable() override;

 private:
  float angle_ = 0.0F;
  bool grabbed_ = false;
  float lastPointerAngle_ = 0.0F;
};

}  // namespace rw::vehicle
