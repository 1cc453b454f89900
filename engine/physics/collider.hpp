#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/physics/shape_parts.hpp"

namespace rw::physics {

class PhysicsWorld;
class RigidBody;

/// The base of every collider. A solid collider moves with the nearest rigid body on its object or
/// an ancestor (as one child of that body's compound shape) and is static without one; a trigger
/// detects bodies entering it and never pushes anything.
///
/// Settings may change at any time: the world builds the collider again before its next step or
/// query. While a step's events are being delivered, changes wait until the delivery is over.
/// Which body a collider moves with is worked out when it is enabled or changed; re-parenting its
/// object alone does not move it to another body.
class Collider : public Component {
 public:
  [[nodiscard]] bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  /// Offset of the shape from the object's origin, in the object's own (scaled) space.
  [[nodiscard]] glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& center);
  [[nodiscard]] float friction() const { return friction_; }
  void setFriction(float friction);
  [[nodiscard]] float restitution() const { return restitution_; }
  void setRestitution(float restitution);

  /// Whether the collider is part of the simulation now.
  [[nodiscard]] bool inWorld() const;
  /// The body it moves with; empty when static, a free trigger, or not in the simulation.
  [[nodiscard]] Handle<RigidBody> attachedRigidBody() const;

  void onEnable() override;
  void onDisable() override;

  /// The Bullet shape of this collider, centred on its own origin. Empty parts when the collider's
  /// data cannot make a shape (reported to `request.log`).
  [[nodiscard]] virtual ShapeParts buildShape(const ShapeRequest& request) const = 0;

 protected:
  Collider() = default;
  /// Asks the world to build this collider again.
  void changed();

 private:
  PhysicsWorld* world_ = nullptr;
  bool trigger_ = false;
  glm::vec3 center_{0.0F};
  float friction_ = 0.6F;
  float restitution_ = 0.0F;
};

}  // namespace rw::physics
