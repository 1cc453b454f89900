#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/shape_parts.hpp"

class btCollisionObject;
class btCollisionShape;

namespace rw::physics {

class Collider;
class RigidBody;

enum class RecordKind : std::uint8_t {
  /// A rigid body with the compound of its colliders.
  Body,
  /// A solid collider with no body: it never moves unless its transform does.
  Static,
  /// A ghost object that reports what enters it.
  Trigger,
};

/// One object of the Bullet world and what it stands for in the scene. Owned by the record set; the
/// Bullet object's user pointer leads back here, and the Bullet object dies with the record.
struct PhysicsRecord {
  PhysicsRecord();
  ~PhysicsRecord();
  PhysicsRecord(const PhysicsRecord&) = delete;
  PhysicsRecord& operator=(const PhysicsRecord&) = delete;

  RecordKind kind = RecordKind::Static;
  /// Never reused, so a pair of serials names a pair of records for good.
  std::uint32_t serial = 0;
  /// Position in the record set's list.
  std::size_t index = 0;
  /// The rigid body (for a body) or the collider (for a static collider or trigger).
  Handle<Component> owner;
  ObjectHandle object;
  /// The body this record belongs to: itself for a body, the carrying body for a trigger that
  /// moves with one, empty otherwise.
  Handle<RigidBody> body;
  ObjectHandle bodyObject;
  std::uint32_t bodySerial = 0;
  /// A body's colliders in compound order, or the one collider of a static collider or trigger.
  std::vector<Handle<Collider>> colliders;

  std::vector<ShapeParts> parts;
  std::unique_ptr<btCollisionShape> compound;
  std::unique_ptr<btCollisionObject> bullet;
  bool inWorld = false;
  bool kinematic = false;
  int group = 0;
  /// Set when the record must be built again at the next flush.
  bool stale = true;

  /// The owner object's world matrix when the record was last placed (static colliders, triggers).
  glm::mat4 placedMatrix{0.0F};
  /// The owner transform's world stamp when the record was last placed: while it reads the same,
  /// nothing above the collider moved and the placement is not looked at again.
  std::uint64_t placedStamp = 0;
  /// The local transform written after the last step (dynamic bodies): anything else means the
  /// game moved the object, and the body is moved there.
  glm::vec3 writtenPosition{0.0F};
  glm::quat writtenRotation{1.0F, 0.0F, 0.0F, 0.0F};
  /// A body's velocity as the step began, before contacts changed it (what a contact reports).
  glm::vec3 velocityBeforeStep{0.0F};

  /// The collider that a child shape index names (the first one when the index says nothing).
  [[nodiscard]] Handle<Collider> colliderAt(int childIndex) const;
};

/// World position and rotation of an object, and the scale its shapes are built at.
struct ObjectPlacement {
  Pose pose;
  glm::vec3 scale{1.0F};
  glm::mat4 matrix{1.0F};
};
[[nodiscard]] ObjectPlacement placementOf(const GameObject& object);
/// Where a collider's shape sits: the object's pose moved by the collider's centre.
[[nodiscard]] Pose colliderPose(const ObjectPlacement& placement, const glm::vec3& center);

}  // namespace rw::physics
