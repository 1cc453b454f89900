/*
 * Releases a record's Bullet parts in dependency order, maps a child shape index back to its
 * collider, and works out the poses and scales that shapes are built with.
 */
#include "engine/physics/physics_record.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

namespace rw::physics {

PhysicsRecord::PhysicsRecord() = default;

PhysicsRecord::~PhysicsRecord() {
  // The Bullet object refers to the compound, the compound to the parts.
  bullet.reset();
  compound.reset();
  parts.clear();
}

Handle<Collider> PhysicsRecord::colliderAt(int childIndex) const {
  if (colliders.empty()) {
    return {};
  }
  // An index of -1 or one past the end falls through to the first collider.
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size()) {
    return colliders[static_cast<std::size_t>(childIndex)];
  }
  return colliders.front();
}

ObjectPlacement placementOf(const GameObject& object) {
  const Transform& t = object.transform();
  ObjectPlacement p;
  p.matrix = t.worldMatrix();
  p.pose.position = glm::vec3(p.matrix[3]);
  p.pose.rotation = glm::normalize(t.rotation());
  // Scale is the length of each matrix column: a column of (0, 2, 0) gives 2.
  p.scale = glm::vec3(glm::length(glm::vec3(p.matrix[0])), glm::length(glm::vec3(p.matrix[1])),
                      glm::length(glm::vec3(p.matrix[2])));
  return p;
}

Pose colliderPose(const ObjectPlacement& placement, const glm::vec3& center) {
  // The centre passes through the whole matrix, so it is scaled too: (1, 0, 0) at scale 2 lands 2
  // units from the object.
  return {glm::vec3(placement.matrix * glm::vec4(center, 1.0F)), placement.pose.rotation};
}

}  // namespace rw::physics
