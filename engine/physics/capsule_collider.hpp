#pragma once

#include <cstdint>

#include "engine/physics/collider.hpp"

namespace rw::physics {

/// A capsule along one axis of the object. `height` is the full length, caps included; a height
/// below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
 public:
  static constexpr std::string_view TypeName = "CapsuleCollider";
  enum class Axis : std::uint8_t { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5F, float height = 2.0F, Axis axis = Axis::Y)
      : radius_(radius), height_(height), axis_(axis) {}

  [[nodiscard]] float radius() const { return radius_; }
  [[nodiscard]] float height() const { return height_; }
  [[nodiscard]] Axis axis() const { return axis_; }
  void setRadius(float radius);
  void setHeight(float height);
  void setAxis(Axis axis);

  [[nodiscard]] ShapeParts buildShape(const ShapeRequest& request) const override;

 private:
  float radius_;
  float height_;
  Axis axis_;
};

}  // namespace rw::physics
