#pragma once

namespace rw::physics {

class Collider;
struct Collision;

/// Implemented by a component (next to `rw::Component`) that wants to hear about the triggers and
/// contacts of its object. The physics world collects them during a step and calls these hooks
/// after it, on every enabled listener of both objects involved; a body's child colliders report
/// to the body's object as well as to their own.
///
/// Enter and exit are counted per pair of bodies or colliders, not per touching child. A pair
/// whose party leaves the simulation (destroyed, deactivated, disabled) ends without an exit call.
class PhysicsListener {
 public:
  PhysicsListener() = default;
  virtual ~PhysicsListener() = default;
  PhysicsListener(const PhysicsListener&) = delete;
  PhysicsListener& operator=(const PhysicsListener&) = delete;

  /// `other` entered a trigger of this object, or this object entered the trigger `other`.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  /// A solid contact began; `collision` describes the other party.
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace rw::physics
