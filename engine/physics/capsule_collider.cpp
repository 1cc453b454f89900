#include "engine/physics/capsule_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace rw::physics {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}
void CapsuleCollider::setHeight(float height) {
  height_ = height;
  changed();
}
void CapsuleCollider::setAxis(Axis axis) {
  axis_ = axis;
  changed();
}

ShapeParts CapsuleCollider::buildShape(const ShapeRequest& request) const {
  const glm::vec3 scale = glm::abs(request.scale);
  const int along = static_cast<int>(axis_);
  // The radius follows the larger of the two cross axes, the length the capsule's own axis.
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  const float radius = std::abs(radius_) * across;
  // Bullet measures the straight part between the two cap centres.
  const float straight = std::max(0.0F, std::abs(height_) * scale[along] - 2.0F * radius);
  ShapeParts parts;
  switch (axis_) {
    case Axis::X:
      parts.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
      break;
    case Axis::Y:
      parts.shape = std::make_unique<btCapsuleShape>(radius, straight);
      break;
    case Axis::Z:
      parts.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
      break;
  }
  return parts;
}

}  // namespace rw::physics
