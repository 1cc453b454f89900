#pragma once

#include "engine/physics/collider.hpp"

namespace rw::physics {

/// A sphere; its radius grows with the largest scale axis of the object.
class SphereCollider final : public Collider {
 public:
  static constexpr std::string_view TypeName = "SphereCollider";
  explicit SphereCollider(float radius = 0.5F) : radius_(radius) {}

  [[nodiscard]] float radius() const { return radius_; }
  void setRadius(float radius);

  [[nodiscard]] ShapeParts buildShape(const ShapeRequest& request) const override;

 private:
  float radius_;
};

}  // namespace rw::physics
