/*
 * Turns a matching trigger entry or contact into a call of an event list, with one flag per path
 * that is cleared before the list runs and set again by a delayed call. Clearing it first keeps an
 * entry caused by the list itself from firing the list again. The trigger path schedules its
 * re-arm before the list runs, the collision path afterwards, once it knows that this component
 * survived.
 */
#include "game/driving/collision_and_trigger_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"

namespace ringway {

void CollisionAndTriggerHandler::describe(rw::TypeBuilder<CollisionAndTriggerHandler>& type) {
  type.op("resetTriggerBool", &CollisionAndTriggerHandler::resetTriggerBool)
      .op("resetColliderBool", &CollisionAndTriggerHandler::resetColliderBool);
}

void CollisionAndTriggerHandler::onTriggerEnter(rw::physics::Collider& other) {
  if (!isTriggerToBeCalled || other.gameObject().tag() != comparingTag) {
    return;
  }
  engine().log().info("Trigger Called");
  isTriggerToBeCalled = false;
  invoke(&CollisionAndTriggerHandler::resetTriggerBool, RearmDelay);
  // The bound operations may destroy this component at once: look again before going on.
  const rw::Handle<CollisionAndTriggerHandler> self = handleAs<CollisionAndTriggerHandler>();
  triggerCallBack.invoke();
  if (self && isDestroyAfterTrigger) {
    engine().destroy(*this);
  }
}

void CollisionAndTriggerHandler::onCollisionEnter(const rw::physics::Collision& collision) {
  // A contact can come without an object, so null is ruled out before the tag is read.
  const rw::GameObject* other = collision.gameObject.get();
  if (!isCollisionToBeCalled || other == nullptr || other->tag() != comparingTag) {
    return;
  }
  engine().log().info("Collision called");
  isCollisionToBeCalled = false;
  const rw::Handle<CollisionAndTriggerHandler> self = handleAs<CollisionAndTriggerHandler>();
  collisionCallBack.invoke();
  // Past this point members are used again, which needs a live component.
  if (!self) {
    return;
  }
  invoke(&CollisionAndTriggerHandler::resetColliderBool, RearmDelay);
  if (isDestroyAfterCollision) {
    engine().destroy(*this);
  }
}

void CollisionAndTriggerHandler::resetTriggerBool() {
  isTriggerToBeCalled = true;
}

void CollisionAndTriggerHandler::resetColliderBool() {
  isCollisionToBeCalled = true;
}

}  // namespace ringway
