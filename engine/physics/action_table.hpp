#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/body_action.hpp"
#include "engine/physics/physics_record.hpp"

class btDiscreteDynamicsWorld;

namespace rw::physics {

/// The actions attached to bodies, by key. An action lives while its body is in the world: `start`
/// makes the missing ones of a body that has just entered, `stop` destroys them before it leaves.
/// An attachment outlives its body's absences, so a body that comes back gets its action again.
class ActionTable {
 public:
  ActionKey attach(const Handle<Component>& body, BodyActionFactory make);
  void detach(ActionKey key, btDiscreteDynamicsWorld& world);
  [[nodiscard]] BodyAction* find(ActionKey key) const;
  void start(const PhysicsRecord& record, btDiscreteDynamicsWorld& world);
  void stop(const PhysicsRecord& record, btDiscreteDynamicsWorld& world);
  /// Takes every live action out of the world and forgets every attachment.
  void clear(btDiscreteDynamicsWorld& world);

 private:
  struct Entry {
    Handle<Component> body;
    BodyActionFactory make;
    std::unique_ptr<BodyAction> live;
  };
  std::unordered_map<std::uint32_t, Entry> actions_;
  std::uint32_t next_ = 1;
};

}  // namespace rw::physics
