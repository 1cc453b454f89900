/*
 * Keeps a factory for each attachment and, while its body is simulated, the action made from it. A
 * set live pointer means the action is also in the Bullet world. Bullet stores only a raw pointer,
 * so every path calls removeAction before destroying the action.
 */
#include "engine/physics/action_table.hpp"

#include <btBulletDynamicsCommon.h>

namespace rw::physics {

ActionKey ActionTable::attach(const Handle<Component>& body, BodyActionFactory make) {
  const ActionKey key{next_++};
  // Nothing is made yet: the action appears at the next start for this body.
  actions_.emplace(key.id, Entry{body, std::move(make), nullptr});
  return key;
}

void ActionTable::detach(ActionKey key, btDiscreteDynamicsWorld& world) {
  auto it = actions_.find(key.id);
  if (it == actions_.end()) {
    return;
  }
  if (it->second.live) {
    world.removeAction(&it->second.live->bulletAction());
  }
  actions_.erase(it);
}

BodyAction* ActionTable::find(ActionKey key) const {
  auto it = actions_.find(key.id);
  return it == actions_.end() ? nullptr : it->second.live.get();
}

void ActionTable::start(const PhysicsRecord& record, btDiscreteDynamicsWorld& world) {
  auto* body = btRigidBody::upcast(record.bullet.get());
  // upcast gives null for a collision object that is not a rigid body.
  if (body == nullptr || !record.inWorld) {
    return;
  }
  for (auto& [key, entry] : actions_) {
    // Skipping live entries keeps a repeated start from adding a second action.
    if (!entry.live && entry.body == record.owner) {
      entry.live = entry.make(world, *body);
      // If the factory returns null, the entry stays and the next start tries again.
      if (entry.live) {
        world.addAction(&entry.live->bulletAction());
      }
    }
  }
}

void ActionTable::stop(const PhysicsRecord& record, btDiscreteDynamicsWorld& world) {
  for (auto it = actions_.begin(); it != actions_.end();) {
    Entry& entry = it->second;
    if (entry.body == record.owner || !entry.body) {
      if (entry.live) {
        world.removeAction(&entry.live->bulletAction());
        entry.live.reset();
      }
    }
    // An action whose body is gone for good can never start again.
    it = entry.body ? std::next(it) : actions_.erase(it);
  }
}

void ActionTable::clear(btDiscreteDynamicsWorld& world) {
  for (auto& [key, entry] : actions_) {
    if (entry.live) {
      world.removeAction(&entry.live->bulletAction());
    }
  }
  actions_.clear();
}

}  // namespace rw::physics
