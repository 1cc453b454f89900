#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"

namespace rw::physics {

class Collider;
class RigidBody;

/// A contact as one party sees it: everything here describes the other party.
struct Collision {
  /// The object that carries the other party's rigid body, or its collider's object when it has
  /// no body (a static collider).
  ObjectHandle gameObject;
  /// The other party's collider that touched (a child collider of a compound body).
  Handle<Collider> collider;
  /// Empty for a static collider.
  Handle<RigidBody> rigidbody;
  /// A contact point in world space.
  glm::vec3 point{0.0F};
  /// The contact normal in world space, pointing from the other party toward the receiver.
  glm::vec3 normal{0.0F};
  /// The other party's velocity minus the receiver's, at the moment of the contact.
  glm::vec3 relativeVelocity{0.0F};
};

/// What a line cast hit first.
struct LineCastHit {
  /// The object of the collider that was hit.
  ObjectHandle gameObject;
  Handle<Collider> collider;
  /// The body the collider moves with; empty for a static collider or a trigger.
  Handle<RigidBody> rigidbody;
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F};
  /// From the start of the line to `point`.
  float distance = 0.0F;
};

}  // namespace rw::physics
