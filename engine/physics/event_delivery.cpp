/*
 * Calls the physics hooks on both sides of each event, the first party before the second. deliver
 * wraps the hook in a callable, tell passes it to the collider's object and then the body's, and
 * tellObject runs it on each active listener there. Hooks may destroy objects or components, so
 * handles are checked again right before use. The listener list works as a stack that all calls
 * share.
 */
#include "engine/physics/event_delivery.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_listener.hpp"

namespace rw::physics {

namespace {

/// What `receiver` learns about `other` from a contact.
Collision collisionFor(const PhysicsParty& other, const PhysicsParty& receiver, const PhysicsEvent& event,
                       float normalSign) {
  Collision collision;
  // A compound body is reported by the object carrying the body, not by the child that touched.
  collision.gameObject = other.bodyObject ? other.bodyObject : other.colliderObject;
  collision.collider = other.collider;
  collision.rigidbody = other.body;
  collision.point = event.point;
  collision.normal = event.normal * normalSign;
  // If the receiver falls at -5 onto something at rest, it sees 0 - (-5) = 5.
  collision.relativeVelocity = other.velocity - receiver.velocity;
  return collision;
}

}  // namespace

PhysicsListener* EventDelivery::listenerOf(Component& component) {
  const TypeInfo* type = &component.type();
  auto known = listenerTypes_.find(type);
  // Whether a type is a listener is the same for all its instances, so a known negative skips the
  // cast. A positive still needs it, as the pointer belongs to this component.
  if (known != listenerTypes_.end() && !known->second) {
    return nullptr;
  }
  auto* listener = dynamic_cast<PhysicsListener*>(&component);
  if (known == listenerTypes_.end()) {
    listenerTypes_.emplace(type, listener != nullptr);
  }
  return listener;
}

template <class Call>
void EventDelivery::tellObject(const ObjectHandle& object, const Call& call) {
  const GameObject* o = object.get();
  if (o == nullptr || !o->activeInHierarchy()) {
    return;
  }
  // Taken before the first call, because a hook may add or destroy components of the object.
  const std::size_t first = listeners_.size();
  for (const auto& component : o->components()) {
    if (PhysicsListener* listener = listenerOf(*component)) {
      listeners_.emplace_back(component->handle(), listener);
    }
  }
  // Indexed rather than iterated, because a nested call may grow the vector and move its storage.
  for (std::size_t i = first; i < listeners_.size(); ++i) {
    // The handle is tested first: the listener pointer beside it dangles once the component is
    // destroyed.
    const Component* c = listeners_[i].first.get();
    if (c != nullptr && c->isActiveAndEnabled()) {
      call(*listeners_[i].second);
    }
  }
  listeners_.resize(first);
}

template <class Call>
void EventDelivery::tell(const PhysicsParty& receiver, const Call& call) {
  tellObject(receiver.colliderObject, call);
  // When collider and body share an object, its listeners are told just once.
  if (receiver.bodyObject && !(receiver.bodyObject == receiver.colliderObject)) {
    tellObject(receiver.bodyObject, call);
  }
}

void EventDelivery::deliver(std::span<const PhysicsEvent> events) {
  for (const PhysicsEvent& event : events) {
    switch (event.type) {
      case PhysicsEvent::Type::TriggerEnter:
      case PhysicsEvent::Type::TriggerExit: {
        const bool enter = event.type == PhysicsEvent::Type::TriggerEnter;
        // The outer lambda binds the other party and the inner one runs per listener. The
        // reference stays valid because the party lives in the event for the whole call.
        auto triggerHook = [enter](const PhysicsParty& other) {
          return [enter, &other](PhysicsListener& listener) {
            // The other collider may have gone in an earlier call of this same event.
            if (Collider* collider = other.collider.get()) {
              enter ? listener.onTriggerEnter(*collider) : listener.onTriggerExit(*collider);
            }
          };
        };
        tell(event.first, triggerHook(event.second));
        tell(event.second, triggerHook(event.first));
        break;
      }
      case PhysicsEvent::Type::CollisionEnter:
      case PhysicsEvent::Type::CollisionExit: {
        const bool enter = event.type == PhysicsEvent::Type::CollisionEnter;
        const Collision toFirst = collisionFor(event.second, event.first, event, 1.0F);
        // The event's normal points from second toward first, so second gets it negated: (0, 1, 0)
        // becomes (0, -1, 0).
        const Collision toSecond = collisionFor(event.first, event.second, event, -1.0F);
        auto contactHook = [enter](const Collision& collision) {
          return [enter, &collision](PhysicsListener& listener) {
            // Tested for each listener, since an earlier hook may have destroyed the other object.
            if (collision.gameObject) {
              enter ? listener.onCollisionEnter(collision) : listener.onCollisionExit(collision);
            }
          };
        };
        tell(event.first, contactHook(toFirst));
        tell(event.second, contactHook(toSecond));
        break;
      }
    }
  }
}

}  // namespace rw::physics
