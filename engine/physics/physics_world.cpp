/*
 * Runs the fixed step and answers questions about what is simulated. Reported changes go to the
 * record set, and a flush later turns them into Bullet objects; the queries about colliders and
 * bodies flush first, so they see the latest scene. While the lock is held a flush does nothing,
 * so a query made from a listener hook sees the world without the pending changes.
 */
#include "engine/physics/physics_world.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/line_cast.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/transform_sync.hpp"

namespace rw::physics {

PhysicsWorld::PhysicsWorld(Engine& engine) : records_(bullet_, engine.log()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::flush() {
  if (locked_ || !records_.dirty()) {
    return;
  }
  records_.flush();
  // The contact tracker drops the pairs of removed records. Serials are not reused, so a new
  // record cannot inherit an old pair.
  const std::vector<std::uint32_t> removed = records_.takeRemoved();
  contacts_.forget(removed);
}

void PhysicsWorld::fixedStep(float dt) {
  // Must come before the lock is taken, since a locked flush returns at once.
  flush();
  locked_ = true;
  ++steps_;
  // Colliders handed to the callback are only reported here; the lock holds their rebuild back
  // until the flush that ends the step.
  pushTransforms(records_.records(), bullet_.world(),
                 [this](const Collider& collider) { records_.colliderChanged(collider); });
  // One Bullet step of exactly `dt`: the engine already keeps the fixed-step clock.
  bullet_.world().stepSimulation(dt, 0);
  // Done before delivery, so that hooks read transforms already at this step's poses.
  pullTransforms(records_.records());
  events_.clear();
  contacts_.collect(bullet_.dispatcher(), events_);
  delivery_.deliver(events_);
  locked_ = false;
  flush();
}

void PhysicsWorld::deliver(std::span<const PhysicsEvent> events) {
  // Puts the former state back instead of clearing it: called from a hook during a step, the world
  // stays locked and the flush below does nothing.
  const bool wasLocked = std::exchange(locked_, true);
  delivery_.deliver(events);
  locked_ = wasLocked;
  flush();
}

glm::vec3 PhysicsWorld::gravity() const {
  return toGlm(bullet_.world().getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  bullet_.world().setGravity(toBullet(gravity));
}

std::optional<LineCastHit> PhysicsWorld::lineCast(const glm::vec3& from, const glm::vec3& to, LayerMask mask,
                                                  TriggerQuery triggers) {
  flush();
  return castLine(bullet_.world(), from, to, mask, triggers);
}

std::size_t PhysicsWorld::simulatedCount() {
  flush();
  return static_cast<std::size_t>(bullet_.world().getNumCollisionObjects());
}

void PhysicsWorld::colliderChanged(const Collider& collider) {
  records_.colliderChanged(collider);
}

void PhysicsWorld::bodyChanged(const RigidBody& body) {
  records_.bodyChanged(body);
}

bool PhysicsWorld::inWorld(const Collider& collider) {
  flush();
  const PhysicsRecord* record = records_.recordOf(collider);
  return record != nullptr && record->inWorld;
}

Handle<RigidBody> PhysicsWorld::bodyOf(const Collider& collider) {
  flush();
  const PhysicsRecord* record = records_.recordOf(collider);
  // The handle is also empty for a simulated collider that has no body.
  return record != nullptr && record->inWorld ? record->body : Handle<RigidBody>();
}

bool PhysicsWorld::inWorld(const RigidBody& body) {
  flush();
  const PhysicsRecord* record = records_.recordOf(body);
  return record != nullptr && record->inWorld;
}

btRigidBody* PhysicsWorld::bulletBody(const RigidBody& body) {
  flush();
  const PhysicsRecord* record = records_.recordOf(body);
  // The record owns the Bullet body, so callers should ask again rather than keep the pointer.
  return record != nullptr && record->inWorld ? btRigidBody::upcast(record->bullet.get()) : nullptr;
}

ActionKey PhysicsWorld::attachAction(const RigidBody& body, BodyActionFactory make) {
  flush();
  return records_.attachAction(body, std::move(make));
}

void PhysicsWorld::detachAction(ActionKey key) {
  records_.detachAction(key);
}

BodyAction* PhysicsWorld::action(ActionKey key) {
  flush();
  return records_.action(key);
}

}  // namespace rw::physics
