/*
 * Turns reports of changed bodies and colliders into records in the Bullet world. A report only
 * queues a handle; flush drains both queues, settles which record each component belongs to, and
 * then builds the records left stale. The record list owns the records, while the two maps hold
 * bare pointers into it, so a map entry has to be dropped or repointed when its record is
 * destroyed. Actions follow the body records: they start once the body is built and stop before
 * its record goes.
 */
#include "engine/physics/record_set.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/record_builder.hpp"
#include "engine/physics/rigid_body.hpp"

namespace rw::physics {

RecordSet::RecordSet(BulletScene& bullet, Log& log) : bullet_(bullet), log_(log) {}

// The world holds bare pointers to the records' Bullet objects, so actions and objects are taken
// out of it before the records are freed.
RecordSet::~RecordSet() {
  actions_.clear(bullet_.world());
  for (auto& record : records_) {
    removeFromWorld(*record, bullet_.world());
  }
  records_.clear();
}

// Duplicates may be queued: updateCollider works from the current state, so a second visit settles
// on the same record.
void RecordSet::colliderChanged(const Collider& collider) {
  dirtyColliders_.push_back(collider.handleAs<Collider>());
}

void RecordSet::bodyChanged(const RigidBody& body) {
  dirtyBodies_.push_back(body.handleAs<RigidBody>());
}

// Answers as of the last flush: a collider that is new and still queued gives null.
PhysicsRecord* RecordSet::recordOf(const Collider& collider) const {
  auto it = colliderRecords_.find(collider.handle());
  return it == colliderRecords_.end() ? nullptr : it->second;
}

PhysicsRecord* RecordSet::recordOf(const RigidBody& body) const {
  auto it = bodyRecords_.find(body.handle());
  return it == bodyRecords_.end() ? nullptr : it->second;
}

void RecordSet::flush() {
  // Bodies first, so that colliders find the bodies they now belong to. A body that comes or goes
  // sends its colliders round again, hence the loop.
  while (dirty()) {
    // The exchange empties the member before the loop runs, so handles queued during the updates
    // land in a fresh vector and don't disturb the iteration.
    for (const auto& h : std::exchange(dirtyBodies_, {})) {
      updateBody(h);
    }
    for (const auto& h : std::exchange(dirtyColliders_, {})) {
      updateCollider(h);
    }
  }
  // Building waits until all grouping is settled, so a body with four changed colliders is built
  // once, not four times.
  for (auto& record : records_) {
    if (record->stale) {
      build(*record);
    }
  }
}

// Handles three cases: a body that is gone or inactive loses its record, a new one gets a record
// and calls in the colliders below it, and a known one is only marked for rebuilding.
void RecordSet::updateBody(const Handle<RigidBody>& handle) {
  const RigidBody* body = handle.get();
  const Handle<Component> key = handle;
  auto it = bodyRecords_.find(key);
  if (body == nullptr || !body->isActiveAndEnabled()) {
    if (it == bodyRecords_.end()) {
      return;
    }
    PhysicsRecord* record = it->second;
    bodyRecords_.erase(it);
    // Its colliders and the triggers it carried find a new home.
    for (const auto& c : record->colliders) {
      // The map entry must go now, or updateCollider would find a pointer to the record destroyed
      // below.
      colliderRecords_.erase(c);
      dirtyColliders_.push_back(c);
    }
    // Triggers have records of their own and are not in the body's collider list, so they are
    // found by the serial they carry.
    for (const auto& other : records_) {
      if (other->kind == RecordKind::Trigger && other->bodySerial == record->serial) {
        dirtyColliders_.push_back(other->colliders.front());
      }
    }
    destroyRecord(*record);
    return;
  }
  if (it == bodyRecords_.end()) {
    PhysicsRecord& record = createRecord(RecordKind::Body, key, body->gameObject());
    record.body = handle;
    record.bodyObject = record.object;
    record.bodySerial = record.serial;
    bodyRecords_.emplace(key, &record);
    markCollidersBelow(body->gameObject());
    return;
  }
  it->second->stale = true;
}

// Does not stop at a nested body. Colliders under one are queued too, and owningBody hands them
// back to that nearer body.
void RecordSet::markCollidersBelow(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
      dirtyColliders_.push_back(collider->handleAs<Collider>());
    }
  }
  for (const auto& child : object.children()) {
    if (const GameObject* c = child.get()) {
      markCollidersBelow(*c);
    }
  }
}

// Starts at the collider's own object and climbs. A body without a record, such as a disabled one,
// is passed over, so its colliders go to the next registered body above, or to none.
PhysicsRecord* RecordSet::owningBody(const Collider& collider) const {
  for (const GameObject* o = &collider.gameObject(); o != nullptr; o = o->parent().get()) {
    for (const auto& component : o->components()) {
      if (dynamic_cast<const RigidBody*>(component.get()) != nullptr) {
        if (auto it = bodyRecords_.find(component->handle()); it != bodyRecords_.end()) {
          return it->second;
        }
      }
    }
  }
  return nullptr;
}

void RecordSet::updateCollider(const Handle<Collider>& handle) {
  const Collider* collider = handle.get();
  const Handle<Component> key = handle;
  PhysicsRecord* old = nullptr;
  if (auto it = colliderRecords_.find(key); it != colliderRecords_.end()) {
    old = it->second;
  }
  // A static or trigger record is owned by its collider, a body record by its body. This tells
  // whether leaving the old record destroys it or only takes the collider off its list.
  const bool ownsOld = old != nullptr && old->owner == key;
  PhysicsRecord* target = nullptr;
  if (collider != nullptr && collider->isActiveAndEnabled()) {
    PhysicsRecord* body = owningBody(*collider);
    if (collider->isTrigger() || body == nullptr) {
      const RecordKind kind = collider->isTrigger() ? RecordKind::Trigger : RecordKind::Static;
      // A record is reused only while its kind stays the same. A static collider turned trigger
      // gets a new record, and the old one is destroyed further down.
      target = ownsOld && old->kind == kind ? old : &createRecord(kind, key, collider->gameObject());
      target->colliders.assign(1, handle);
      target->body = body != nullptr && kind == RecordKind::Trigger ? body->body : Handle<RigidBody>();
      target->bodyObject = target->body ? body->object : ObjectHandle();
      // Serials count up from 1, so 0 stands for no body.
      target->bodySerial = target->body ? body->serial : 0;
    } else {
      target = body;
      if (std::find(body->colliders.begin(), body->colliders.end(), handle) == body->colliders.end()) {
        body->colliders.push_back(handle);
      }
    }
    target->stale = true;
  }
  if (old != nullptr && old != target) {
    if (ownsOld) {
      destroyRecord(*old);
    } else {
      // The body lives on without this collider, so its shape has to be built again.
      std::erase(old->colliders, handle);
      old->stale = true;
    }
  }
  if (target != nullptr) {
    colliderRecords_[key] = target;
  } else {
    colliderRecords_.erase(key);
  }
}

PhysicsRecord& RecordSet::createRecord(RecordKind kind, const Handle<Component>& owner,
                                       const GameObject& object) {
  auto record = std::make_unique<PhysicsRecord>();
  record->kind = kind;
  record->serial = nextSerial_++;
  record->index = records_.size();
  record->owner = owner;
  record->object = object.handle();
  records_.push_back(std::move(record));
  return *records_.back();
}

// Fills the gap with the last record: with five records, destroying index 1 moves the one at 4
// into its place and sets its index to 1. Order in the list is therefore not kept, but pointers to
// the other records stay valid.
void RecordSet::destroyRecord(PhysicsRecord& record) {
  if (record.kind == RecordKind::Body) {
    actions_.stop(record, bullet_.world());
  }
  removeFromWorld(record, bullet_.world());
  removed_.push_back(record.serial);
  // Copied first because the assignment below frees the record; `record` must not be used after
  // it.
  const std::size_t index = record.index;
  if (index + 1 != records_.size()) {
    records_[index] = std::move(records_.back());
    records_[index]->index = index;
  }
  records_.pop_back();
}

void RecordSet::build(PhysicsRecord& record) {
  record.stale = false;
  std::erase_if(record.colliders, [](const Handle<Collider>& c) { return !c; });
  const GameObject* object = record.object.get();
  if (object == nullptr) {
    removeFromWorld(record, bullet_.world());
    return;
  }
  if (record.kind != RecordKind::Body) {
    buildLooseRecord(record, bullet_.world(), log_);
    return;
  }
  RigidBody* component = record.body.get();
  if (component == nullptr) {
    removeFromWorld(record, bullet_.world());
    return;
  }
  // What was asked of the body while it was out of the simulation applies once, as it enters.
  const BodyStart start{std::exchange(component->pendingVelocity_, std::nullopt),
                        std::exchange(component->pendingAngularVelocity_, std::nullopt)};
  buildBodyRecord(record, *component, start, bullet_.world(), log_);
  actions_.start(record, bullet_.world());
}

ActionKey RecordSet::attachAction(const RigidBody& body, BodyActionFactory make) {
  const ActionKey key = actions_.attach(body.handle(), std::move(make));
  // A record that is stale or out of the world is left alone here; build starts the body's actions
  // once it has run.
  if (const PhysicsRecord* record = recordOf(body); record != nullptr && record->inWorld && !record->stale) {
    actions_.start(*record, bullet_.world());
  }
  return key;
}

void RecordSet::detachAction(ActionKey key) {
  actions_.detach(key, bullet_.world());
}

BodyAction* RecordSet::action(ActionKey key) const {
  return actions_.find(key);
}

}  // namespace rw::physics
