#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/physics/physics_listener.hpp"

namespace ringway {

/// Binds a scene object's trigger volume or solid contacts to an event list: an object carrying
/// `comparingTag` that enters the trigger, or whose body starts touching this object, fires the
/// matching list. Each path then ignores its kind for 3 seconds of game time, and can remove this
/// component after its first firing.
///
/// The two flags are both the editor's switches and the locks: a path whose flag is clear relays
/// nothing until its delayed re-arm sets it.
class CollisionAndTriggerHandler : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "CollisionAndTriggerHandler";
  static void describe(rw::TypeBuilder<CollisionAndTriggerHandler>& type);

  /// Seconds of game time during which a path ignores further entries after firing.
  static constexpr float RearmDelay = 3.0F;

  std::string comparingTag = "PlayerCar";
  bool isCollisionToBeCalled = false;
  bool isDestroyAfterCollision = false;
  rw::EventList collisionCallBack;
  bool isTriggerToBeCalled = false;
  bool isDestroyAfterTrigger = false;
  rw::EventList triggerCallBack;

  void onTriggerEnter(rw::physics::Collider& other) override;
  void onCollisionEnter(const rw::physics::Collision& collision) override;

  void resetTriggerBool();
  void resetColliderBool();
};

}  // namespace ringway
