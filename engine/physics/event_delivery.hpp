#pragma once

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/operation.hpp"
#include "engine/physics/physics_event.hpp"

namespace rw::physics {

class PhysicsListener;

/// Calls the listener hooks for a step's events. Every party is looked up again for every event,
/// so a hook may destroy, deactivate or create anything: an event whose party is gone, or whose
/// listener was disabled meanwhile, is skipped for that party.
class EventDelivery {
 public:
  void deliver(std::span<const PhysicsEvent> events);

 private:
  /// Each listener of `receiver`'s collider object and, when it differs, of its body's object.
  template <class Call>
  void tell(const PhysicsParty& receiver, const Call& call);
  template <class Call>
  void tellObject(const ObjectHandle& object, const Call& call);

  /// The listener inside `component`, or null; remembers per component type whether it is one, so
  /// that the casts are only tried on listeners.
  PhysicsListener* listenerOf(Component& component);

  std::vector<std::pair<Handle<Component>, PhysicsListener*>> listeners_;
  std::unordered_map<const TypeInfo*, bool> listenerTypes_;
};

}  // namespace rw::physics
