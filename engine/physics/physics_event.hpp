#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/handle.hpp"

namespace rw::physics {

class Collider;
class RigidBody;

/// One side of a touching pair, by handle: it may be gone by the time its event is delivered.
struct PhysicsParty {
  Handle<Collider> collider;
  ObjectHandle colliderObject;
  /// The body the collider moves with, and that body's object; empty for a static collider or a
  /// free trigger.
  Handle<RigidBody> body;
  ObjectHandle bodyObject;
  glm::vec3 velocity{0.0F};
};

/// A trigger entry or exit, or the start or end of a contact, waiting to be delivered.
struct PhysicsEvent {
  enum class Type : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  Type type = Type::TriggerEnter;
  PhysicsParty first;
  PhysicsParty second;
  glm::vec3 point{0.0F};
  /// Points from `second` toward `first`.
  glm::vec3 normal{0.0F};
};

}  // namespace rw::physics
