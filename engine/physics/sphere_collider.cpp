/*
 * Makes a Bullet sphere from the radius and the object's scale.
 */
#include "engine/physics/sphere_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace rw::physics {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

ShapeParts SphereCollider::buildShape(const ShapeRequest& request) const {
  const glm::vec3 scale = glm::abs(request.scale);
  ShapeParts parts;
  // Signs are dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
  parts.shape = std::make_unique<btSphereShape>(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
  return parts;
}

}  // namespace rw::physics
