#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.hpp"

class btRigidBody;

namespace rw::physics {

class PhysicsWorld;

enum class ForceMode : std::uint8_t {
  /// Newtons, applied over the next step.
  Force,
  /// Newton-seconds, applied at once.
  Impulse,
  /// Metres per second added at once, whatever the mass.
  VelocityChange,
};

/// Makes its object a simulated body: the colliders on the object and on its descendants (down to
/// another body) form its shape. A dynamic body moves the object's transform after every step; a
/// kinematic one follows the transform, pushing dynamic bodies out of its way. Setting the
/// transform of a dynamic body moves it there, keeping its velocity.
///
/// The body leaves the simulation when the component is disabled or destroyed or its object is
/// deactivated, and comes back (at the object's transform, at rest) when enabled again.
class RigidBody final : public Component {
 public:
  static constexpr std::string_view TypeName = "RigidBody";
  static void describe(TypeBuilder<RigidBody>& type);

  explicit RigidBody(float mass = 1.0F) : mass_(mass > 0.0F ? mass : 1.0F) {}

  [[nodiscard]] float mass() const { return mass_; }
  /// A mass that is not above 0 is refused (logged).
  void setMass(float mass);
  [[nodiscard]] bool isKinematic() const { return kinematic_; }
  /// Can be switched on and back off at any time; a body switched back to dynamic starts at rest.
  void setKinematic(bool kinematic);
  [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  [[nodiscard]] bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  /// Linear and angular damping, each a fraction of velocity lost per second (0..1).
  [[nodiscard]] float drag() const { return drag_; }
  void setDrag(float drag);
  [[nodiscard]] float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  /// A body at rest for a while sleeps until something wakes it; one that is driven from outside
  /// the simulation (a raycast vehicle) must never sleep.
  [[nodiscard]] bool allowSleep() const { return allowSleep_; }
  void setAllowSleep(bool allow);

  /// Metres per second in world space.
  [[nodiscard]] glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  /// Radians per second around each world axis.
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& velocity);
  /// Ignored by kinematic bodies, as they only follow their transform.
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

  /// Whether the body is part of the simulation now.
  [[nodiscard]] bool inWorld() const;
  /// The Bullet body while in the simulation, else null. Valid until the next step or change; the
  /// vehicle kit and other physics code use it, game code should not keep it.
  [[nodiscard]] btRigidBody* bulletBody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RecordSet;
  void changed();

  PhysicsWorld* world_ = nullptr;
  float mass_;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  bool useGravity_ = true;
  bool allowSleep_ = true;
  float drag_ = 0.0F;
  float angularDrag_ = 0.05F;
  /// What was asked of the body while it was not yet in the simulation; applied when it enters.
  std::optional<glm::vec3> pendingVelocity_;
  std::optional<glm::vec3> pendingAngularVelocity_;
};

}  // namespace rw::physics
