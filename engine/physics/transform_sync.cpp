/*
 * Carries poses between scene objects and Bullet objects around a step. The push moves what the
 * scene changed into Bullet, and the pull writes the poses of awake dynamic bodies back. Both
 * share the written position and rotation in the record, which let the push tell a move by the
 * game from the pull's own writing.
 */
#include "engine/physics/transform_sync.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_record.hpp"

namespace rw::physics {

namespace {

// Compares the lengths of the three axis columns, so rotation and position don't count. The
// tolerance is 0.00001 up to length 1 and grows with it beyond: 0.001 at length 100.
bool sameScale(const glm::mat4& a, const glm::mat4& b) {
  for (int axis = 0; axis < 3; ++axis) {
    const float la = glm::length(glm::vec3(a[axis]));
    const float lb = glm::length(glm::vec3(b[axis]));
    if (std::abs(la - lb) > 1e-5F * std::max(1.0F, la)) {
      return false;
    }
  }
  return true;
}

void pushBody(PhysicsRecord& record, GameObject& object) {
  auto* body = btRigidBody::upcast(record.bullet.get());
  const Transform& t = object.transform();
  record.velocityBeforeStep = toGlm(body->getLinearVelocity());
  if (record.kinematic) {
    // Bullet derives the kinematic body's velocity from this move, so it pushes what it meets.
    body->setWorldTransform(toBullet(Pose{t.position(), glm::normalize(t.rotation())}));
    return;
  }
  // Exact comparison is right here, as the pull copies these values from the transform itself
  // after writing it.
  if (t.localPosition == record.writtenPosition && t.localRotation == record.writtenRotation) {
    return;
  }
  const btTransform pose = toBullet(Pose{t.position(), glm::normalize(t.rotation())});
  body->setWorldTransform(pose);
  // Bullet keeps a separate pose for interpolation, which would otherwise stay at the old place.
  // The velocity is not touched, so the body keeps its motion.
  body->setInterpolationWorldTransform(pose);
  body->activate(true);
  record.writtenPosition = t.localPosition;
  record.writtenRotation = t.localRotation;
}

}  // namespace

void pushTransforms(const std::vector<std::unique_ptr<PhysicsRecord>>& records,
                    btDiscreteDynamicsWorld& world, const std::function<void(const Collider&)>& rescaled) {
  for (const auto& record : records) {
    if (!record->inWorld) {
      continue;
    }
    GameObject* object = record->object.get();
    if (object == nullptr) {
      continue;
    }
    if (record->kind == RecordKind::Body) {
      pushBody(*record, *object);
      continue;
    }
    // Static colliders and triggers far outnumber bodies and almost never move: the stamp says so
    // without building a world matrix.
    const Transform& transform = object->transform();
    const std::uint64_t stamp = transform.worldStamp();
    if (stamp == record->placedStamp) {
      continue;
    }
    // Stored before the matrix test, so a new stamp with an unchanged matrix costs only one matrix
    // build.
    record->placedStamp = stamp;
    const glm::mat4 matrix = transform.worldMatrix();
    if (matrix == record->placedMatrix) {
      continue;
    }
    const Collider* collider = record->colliders.front().get();
    if (collider == nullptr) {
      continue;
    }
    if (!sameScale(matrix, record->placedMatrix)) {
      // The callback must not add or remove records, because this loop is still walking the list.
      // The old shape is moved below all the same and stays in use until it is rebuilt.
      rescaled(*collider);
    }
    const ObjectPlacement placement = placementOf(*object);
    record->bullet->setWorldTransform(toBullet(colliderPose(placement, collider->center())));
    // The broadphase finds objects by their stored box, which setting the transform does not
    // update.
    world.updateSingleAabb(record->bullet.get());
    record->placedMatrix = matrix;
  }
}

void pullTransforms(const std::vector<std::unique_ptr<PhysicsRecord>>& records) {
  for (const auto& record : records) {
    if (record->kind != RecordKind::Body || record->kinematic || !record->inWorld) {
      continue;
    }
    const auto* body = btRigidBody::upcast(record->bullet.get());
    GameObject* object = record->object.get();
    // A sleeping body has not moved, so its object's transform is left alone.
    if (object == nullptr || !body->isActive()) {
      continue;
    }
    const Pose pose = toPose(body->getWorldTransform());
    Transform& t = object->transform();
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
    // Read back after the setters, since they take world values and the push compares local ones.
    record->writtenPosition = t.localPosition;
    record->writtenRotation = t.localRotation;
  }
}

}  // namespace rw::physics
