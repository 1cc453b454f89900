#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/physics_listener.hpp"

namespace ringway {

/// The tag of the player's vehicle as the level's trigger volumes recognise it.
inline constexpr std::string_view PlayerTag = "Player";

/// A hazard volume of a driving level: the player's vehicle entering it restarts the level
/// through the loading scene (no chance spent, no failure screen).
class GameFailed : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "GameFailed";
  void onTriggerEnter(rw::physics::Collider& other) override;
};

/// The first checkpoint marker: hides itself once the player's vehicle passes it.
class Checker : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "Checker";
  bool CheckPointReached = false;
  void onTriggerEnter(rw::physics::Collider& other) override;
};

/// The second checkpoint marker (recorded, read by nothing).
class CheckerSecond : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "CheckerSecond";
  bool SecondCheckPointReached = false;
  void onTriggerEnter(rw::physics::Collider& other) override;
};

/// A return volume: puts the player's vehicle back at the last checkpoint reached, frozen for a
/// second, behind the black-out overlay.
class CheckPointHandler : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "CheckPointHandler";
  static void describe(rw::TypeBuilder<CheckPointHandler>& type);

  rw::ObjectHandle FirstCheckPoint;
  rw::ObjectHandle SecondCheckPoint;
  rw::Handle<Checker> CP_Checker;

  void start() override;
  void onTriggerEnter(rw::physics::Collider& other) override;
  void NormalStateOfVehicle();
};

/// Whether the collider's object carries the player's tag.
[[nodiscard]] bool isPlayer(const rw::physics::Collider& collider);

}  // namespace ringway
