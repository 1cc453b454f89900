/*
 * Builds or rebuilds the Bullet object behind a record and puts it into the world. Both builders
 * take the object out first, make shapes from the current colliders, copy the settings over and
 * add the object again under its collision group. A rebuild keeps the same Bullet object and swaps
 * its shapes. A body gathers its colliders into one compound, while a static collider or trigger
 * carries its single shape directly.
 */
#include "engine/physics/record_builder.hpp"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace rw::physics {

namespace {

// Two fifths of mass times radius squared, with 0.5 squared written as 0.25: a mass of 10 gives 1
// on each axis.
glm::vec3 sphereInertia(float mass) {
  // A half-metre ball: what a body without colliders spins like.
  return glm::vec3(0.4F * mass * 0.25F);
}

}  // namespace

void removeFromWorld(PhysicsRecord& record, btDiscreteDynamicsWorld& world) {
  if (!record.inWorld) {
    return;
  }
  // The upcast gives null for anything but a rigid body. Rigid bodies leave by their own call
  // because the dynamics world lists them separately.
  if (auto* body = btRigidBody::upcast(record.bullet.get())) {
    world.removeRigidBody(body);
  } else {
    world.removeCollisionObject(record.bullet.get());
  }
  record.inWorld = false;
}

void buildBodyRecord(PhysicsRecord& record, const RigidBody& component, const BodyStart& start,
                     btDiscreteDynamicsWorld& world, Log& log) {
  btRigidBody* existing = record.bullet ? btRigidBody::upcast(record.bullet.get()) : nullptr;
  // Motion survives only a rebuild from dynamic to dynamic. It has to be read before the removal
  // below, which clears inWorld.
  const bool keepMotion =
      existing != nullptr && record.inWorld && !record.kinematic && !component.isKinematic();
  const btVector3 linear = keepMotion ? existing->getLinearVelocity() : btVector3(0, 0, 0);
  const btVector3 angular = keepMotion ? existing->getAngularVelocity() : btVector3(0, 0, 0);
  removeFromWorld(record, world);

  // The record's object and every collider it lists must be alive here, as their handles are used
  // without a check.
  const GameObject& object = *record.object.get();
  const ObjectPlacement placement = placementOf(object);
  const btTransform bodyPose = toBullet(placement.pose);
  // Children are placed relative to the body: with no rotation, a body at x = 10 and a collider at
  // x = 12 give a child at x = 2.
  const btTransform toBodySpace = bodyPose.inverse();
  const bool kinematic = component.isKinematic();

  auto compound = std::make_unique<btCompoundShape>();
  std::vector<ShapeParts> parts;
  std::vector<Handle<Collider>> built;
  for (const auto& handle : record.colliders) {
    const Collider* collider = handle.get();
    const ObjectPlacement at = placementOf(collider->gameObject());
    // A dynamic body asks for convex shapes; a kinematic one may keep exact triangles.
    ShapeParts shape = collider->buildShape(ShapeRequest{at.scale, !kinematic, &log});
    if (!shape.shape) {
      continue;
    }
    compound->addChildShape(toBodySpace * toBullet(colliderPose(at, collider->center())), shape.shape.get());
    parts.push_back(std::move(shape));
    // Grows in step with the compound, so child index n names entry n. If the second of three
    // colliders has no shape, child 1 is the third collider.
    built.push_back(handle);
  }
  const bool empty = parts.empty();
  if (empty) {
    // An empty compound has no bounds; an empty child gives it some and touches nothing.
    ShapeParts placeholder;
    placeholder.shape = std::make_unique<btEmptyShape>();
    compound->addChildShape(btTransform::getIdentity(), placeholder.shape.get());
    parts.push_back(std::move(placeholder));
  }
  const float mass = component.mass();
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (empty) {
      inertia = toBullet(sphereInertia(mass));
    } else {
      compound->calculateLocalInertia(mass, inertia);
    }
  }

  if (existing == nullptr) {
    // Bullet takes a mass of 0 as a body that forces cannot move, which is what a kinematic body
    // needs.
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0F : mass, nullptr, compound.get(), inertia);
    record.bullet = std::make_unique<btRigidBody>(info);
    record.bullet->setUserPointer(&record);
    existing = btRigidBody::upcast(record.bullet.get());
  } else {
    existing->setCollisionShape(compound.get());
    existing->setMassProps(kinematic ? 0.0F : mass, inertia);
  }
  // The old compound refers to the old parts: both go after the body holds the new ones.
  record.compound = std::move(compound);
  record.parts = std::move(parts);
  record.colliders = std::move(built);

  btRigidBody& body = *existing;
  record.kinematic = kinematic;
  // Setting a mass of 0 makes Bullet flag the body as static, and an earlier build may have left
  // it kinematic. Both flags are cleared so that only the present kind is set.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  body.setCollisionFlags(flags);
  body.setWorldTransform(bodyPose);
  // Matches the world transform, so that Bullet does not read the jump to a new pose as movement
  // and derive a velocity from it.
  body.setInterpolationWorldTransform(bodyPose);
  // World-space inertia depends on rotation, so this follows both the mass and the pose.
  body.updateInertiaTensor();
  body.setDamping(component.drag(), component.angularDrag());
  body.setAngularFactor(component.freezeRotation() ? 0.0F : 1.0F);
  // Has to be set before the body is added, because adding it is when the world hands out its
  // gravity.
  body.setFlags(component.useGravity() ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                       : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // A Bullet body has one friction and one restitution for all its children, so the first collider
  // that produced a shape decides.
  if (const Collider* first = record.colliders.empty() ? nullptr : record.colliders.front().get()) {
    body.setFriction(first->friction());
    body.setRestitution(first->restitution());
  }
  body.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : linear);
  body.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : angular);
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  body.setInterpolationAngularVelocity(body.getAngularVelocity());
  // Forced, because the ordinary setter cannot leave DISABLE_DEACTIVATION. A body that may sleep
  // starts awake, so it reacts to its new shape.
  body.forceActivationState(kinematic || !component.allowSleep() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0.0F);

  record.group = kinematic ? groups::Kinematic : groups::Dynamic;
  world.addRigidBody(&body, record.group, groups::maskOf(record.group));
  // The flag only stops the world from assigning gravity; a value from an earlier build would
  // remain without this.
  if (!component.useGravity()) {
    body.setGravity(btVector3(0, 0, 0));
  }
  record.inWorld = true;
  // Recorded as if just written, so that the next step does not take the present position for a
  // move by the game.
  record.writtenPosition = object.transform().localPosition;
  record.writtenRotation = object.transform().localRotation;
  record.placedMatrix = placement.matrix;

  // Requested start velocities come last and replace any motion carried over, each only when
  // given. A kinematic body ignores them.
  if (!kinematic) {
    if (start.velocity) {
      body.setLinearVelocity(toBullet(*start.velocity));
    }
    if (start.angularVelocity) {
      body.setAngularVelocity(toBullet(*start.angularVelocity));
    }
  }
}

void buildLooseRecord(PhysicsRecord& record, btDiscreteDynamicsWorld& world, Log& log) {
  removeFromWorld(record, world);
  const Collider* collider = record.colliders.empty() ? nullptr : record.colliders.front().get();
  if (collider == nullptr) {
    return;
  }
  const ObjectPlacement placement = placementOf(collider->gameObject());
  // Asks for exact triangles, as the convex limit concerns only dynamic bodies.
  ShapeParts shape = collider->buildShape(ShapeRequest{placement.scale, false, &log});
  // Without a shape the record stays out of the world, where the removal above left it.
  if (!shape.shape) {
    record.parts.clear();
    return;
  }
  const bool trigger = record.kind == RecordKind::Trigger;
  if (!record.bullet) {
    if (trigger) {
      record.bullet = std::make_unique<btGhostObject>();
    } else {
      record.bullet = std::make_unique<btCollisionObject>();
    }
    record.bullet->setUserPointer(&record);
  }
  btCollisionObject& object = *record.bullet;
  // The new shape goes in before the old parts are cleared, so the object is never left pointing
  // at a freed shape.
  object.setCollisionShape(shape.shape.get());
  record.parts.clear();
  record.parts.push_back(std::move(shape));
  object.setWorldTransform(toBullet(colliderPose(placement, collider->center())));
  object.setFriction(collider->friction());
  object.setRestitution(collider->restitution());
  if (trigger) {
    // Overlaps are still detected, but nothing is pushed. Bullet skips pairs in which both sides
    // are inactive, so the trigger is kept awake to go on noticing a body that falls asleep inside
    // it.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object.forceActivationState(DISABLE_DEACTIVATION);
    record.group = record.body ? groups::BodyTrigger : groups::Trigger;
  } else {
    // Asleep: the world refreshes its bounds only when the transform moves it.
    object.forceActivationState(ISLAND_SLEEPING);
    record.group = groups::Static;
  }
  world.addCollisionObject(&object, record.group, groups::maskOf(record.group));
  record.inWorld = true;
  // Matrix and stamp are taken together at each build, so later movement is judged against the
  // pose used here.
  record.placedMatrix = placement.matrix;
  record.placedStamp = collider->gameObject().transform().worldStamp();
}

}  // namespace rw::physics
