/*
 * Reports setting changes, enabling and disabling to the physics world, which does the rebuilding.
 * The world is looked up on enable and then kept; before that, setters only store their value.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace rw::physics {

void Collider::setTrigger(bool trigger) {
  trigger_ = trigger;
  changed();
}

void Collider::setCenter(const glm::vec3& center) {
  center_ = center;
  changed();
}

void Collider::setFriction(float friction) {
  friction_ = friction;
  changed();
}

void Collider::setRestitution(float restitution) {
  restitution_ = restitution;
  changed();
}

bool Collider::inWorld() const {
  return world_ != nullptr && world_->inWorld(*this);
}

Handle<RigidBody> Collider::attachedRigidBody() const {
  return world_ == nullptr ? Handle<RigidBody>() : world_->bodyOf(*this);
}

void Collider::onEnable() {
  if (world_ == nullptr) {
    world_ = findPhysics(engine());
  }
  // The pointer stays null, so the next enable searches again.
  if (world_ == nullptr) {
    engine().log().warning(std::string(type().name()) + " on '" + gameObject().name() +
                           "' has no physics world to join");
    return;
  }
  world_->colliderChanged(*this);
}

void Collider::onDisable() {
  if (world_ != nullptr) {
    // This is the same call as on enable, so the world must read the collider's state to tell them
    // apart.
    world_->colliderChanged(*this);
  }
}

void Collider::changed() {
  // A disabled collider can skip this, since onEnable reports it with its current settings.
  if (world_ != nullptr && isActiveAndEnabled()) {
    world_->colliderChanged(*this);
  }
}

}  // namespace rw::physics
