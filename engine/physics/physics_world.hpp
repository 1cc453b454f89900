#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/body_action.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/event_delivery.hpp"
#include "engine/physics/physics_event.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/physics/record_set.hpp"

class btDiscreteDynamicsWorld;

namespace rw::physics {

class Collider;
class RigidBody;

/// The physics simulation of an engine, on Bullet. Installed once per engine (`installPhysics`);
/// the engine runs `fixedStep` after `fixedUpdate` on every fixed step of scaled time, so no step
/// runs while the time scale is 0.
///
/// One step: pending changes are applied; scene transforms go into the simulation (kinematic
/// bodies, moved static colliders and triggers, moved dynamic bodies); Bullet steps; dynamic
/// bodies' poses go back into their transforms; trigger and contact entries and exits are
/// collected and then delivered to `PhysicsListener` components. From the start of the step to the
/// end of delivery the world is locked: colliders and bodies created, changed, disabled or destroyed
/// meanwhile take effect when delivery is over (the world flushes them then, and before any query).
class PhysicsWorld final : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(float dt) override;

  [[nodiscard]] glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  /// The first collider on the segment whose object's layer is in `mask`; triggers only with
  /// `TriggerQuery::Hit`.
  [[nodiscard]] std::optional<LineCastHit> lineCast(const glm::vec3& from, const glm::vec3& to,
                                                    LayerMask mask = AllLayers,
                                                    TriggerQuery triggers = TriggerQuery::Ignore);

  /// True from the start of a step to the end of its event delivery.
  [[nodiscard]] bool locked() const { return locked_; }
  /// Fixed steps run so far.
  [[nodiscard]] std::uint64_t stepCount() const { return steps_; }
  /// Objects in the Bullet world now (bodies, static colliders, triggers).
  [[nodiscard]] std::size_t simulatedCount();

  // --- reported by colliders and bodies (enable, disable, destroy, changed settings) ---
  void colliderChanged(const Collider& collider);
  void bodyChanged(const RigidBody& body);
  [[nodiscard]] bool inWorld(const Collider& collider);
  [[nodiscard]] Handle<RigidBody> bodyOf(const Collider& collider);
  [[nodiscard]] bool inWorld(const RigidBody& body);
  /// The Bullet body of `body` while it is in the simulation, else null.
  [[nodiscard]] btRigidBody* bulletBody(const RigidBody& body);

  // --- actions that drive a body inside each step (the vehicle kit) ---
  ActionKey attachAction(const RigidBody& body, BodyActionFactory make);
  void detachAction(ActionKey key);
  /// The live action, or null while its body is out of the simulation.
  [[nodiscard]] BodyAction* action(ActionKey key);

  [[nodiscard]] btDiscreteDynamicsWorld& bulletWorld() { return bullet_.world(); }
  /// Delivers events as a step would (used by the step itself; open for benchmarks).
  void deliver(std::span<const PhysicsEvent> events);

 private:
  /// Applies pending changes unless a step is under way.
  void flush();

  BulletScene bullet_;
  RecordSet records_;
  ContactTracker contacts_;
  EventDelivery delivery_;
  std::vector<PhysicsEvent> events_;
  bool locked_ = false;
  std::uint64_t steps_ = 0;
};

}  // namespace rw::physics
