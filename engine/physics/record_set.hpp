#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/physics/action_table.hpp"
#include "engine/physics/body_action.hpp"
#include "engine/physics/physics_record.hpp"

namespace rw {
class Log;
}

namespace rw::physics {

class BulletScene;
class Collider;
class RigidBody;

/// Keeps the Bullet world in step with the scene's bodies and colliders.
///
/// Components only report that they changed; `flush` then works out, for each of them, which record
/// it belongs to (a collider joins the nearest registered body above it, or stands alone), and
/// builds every record that went stale. Nothing here calls game code, and nothing keeps a pointer to
/// a component: a component destroyed before the flush simply reads as gone.
class RecordSet {
 public:
  RecordSet(BulletScene& bullet, Log& log);
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  void colliderChanged(const Collider& collider);
  void bodyChanged(const RigidBody& body);
  [[nodiscard]] bool dirty() const { return !dirtyColliders_.empty() || !dirtyBodies_.empty(); }
  /// Applies every change reported since the last flush.
  void flush();

  [[nodiscard]] PhysicsRecord* recordOf(const Collider& collider) const;
  [[nodiscard]] PhysicsRecord* recordOf(const RigidBody& body) const;
  [[nodiscard]] const std::vector<std::unique_ptr<PhysicsRecord>>& records() const { return records_; }
  /// Serials of the records removed since the last call.
  [[nodiscard]] std::vector<std::uint32_t> takeRemoved() { return std::exchange(removed_, {}); }

  ActionKey attachAction(const RigidBody& body, BodyActionFactory make);
  void detachAction(ActionKey key);
  [[nodiscard]] BodyAction* action(ActionKey key) const;

 private:
  struct HandleHash {
    std::size_t operator()(const Handle<Component>& h) const { return h.slotIndex(); }
  };
  using ComponentMap = std::unordered_map<Handle<Component>, PhysicsRecord*, HandleHash>;

  void updateBody(const Handle<RigidBody>& handle);
  void updateCollider(const Handle<Collider>& handle);
  [[nodiscard]] PhysicsRecord* owningBody(const Collider& collider) const;
  void markCollidersBelow(const GameObject& object);
  PhysicsRecord& createRecord(RecordKind kind, const Handle<Component>& owner, const GameObject& object);
  void destroyRecord(PhysicsRecord& record);
  void build(PhysicsRecord& record);

  BulletScene& bullet_;
  Log& log_;
  std::vector<std::unique_ptr<PhysicsRecord>> records_;
  ComponentMap colliderRecords_;
  ComponentMap bodyRecords_;
  std::vector<Handle<Collider>> dirtyColliders_;
  std::vector<Handle<RigidBody>> dirtyBodies_;
  std::vector<std::uint32_t> removed_;
  std::uint32_t nextSerial_ = 1;
  ActionTable actions_;
};

}  // namespace rw::physics
