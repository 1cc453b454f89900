/*
 * Turns edge lengths and object scale into a Bullet box.
 */
#include "engine/physics/box_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_convert.hpp"

namespace rw::physics {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  changed();
}

ShapeParts BoxCollider::buildShape(const ShapeRequest& request) const {
  ShapeParts parts;
  // Bullet takes half extents: size 2 at scale -3 gives 3.
  parts.shape = std::make_unique<btBoxShape>(toBullet(glm::abs(size_ * request.scale) * 0.5F));
  return parts;
}

}  // namespace rw::physics
