/*
 * Keeps a body's settings and passes changes on to the physics world. Setters store the value and
 * report through changed, while velocities and forces go straight to the Bullet body when there is
 * one. The world is looked up on enabling and then kept; before that, there is no Bullet body and
 * reports go nowhere.
 */
#include "engine/physics/rigid_body.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_world.hpp"

namespace rw::physics {

void RigidBody::describe(TypeBuilder<RigidBody>& type) {
  type.op("SetKinematic", &RigidBody::setKinematic).op("SetMass", &RigidBody::setMass);
}

void RigidBody::setMass(float mass) {
  // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
  if (!(mass > 0.0F) || !std::isfinite(mass)) {
    engine().log().error("RigidBody on '" + gameObject().name() + "' needs a mass above 0; keeping " +
                         std::to_string(mass_));
    return;
  }
  mass_ = mass;
  changed();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ != kinematic) {
    kinematic_ = kinematic;
    changed();
  }
}

void RigidBody::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  changed();
}

void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  changed();
}

void RigidBody::setDrag(float drag) {
  drag_ = std::clamp(drag, 0.0F, 1.0F);
  changed();
}

void RigidBody::setAngularDrag(float drag) {
  angularDrag_ = std::clamp(drag, 0.0F, 1.0F);
  changed();
}

void RigidBody::setAllowSleep(bool allow) {
  allowSleep_ = allow;
  changed();
}

btRigidBody* RigidBody::bulletBody() const {
  return world_ == nullptr || !isActiveAndEnabled() ? nullptr : world_->bulletBody(*this);
}

bool RigidBody::inWorld() const {
  return bulletBody() != nullptr;
}

glm::vec3 RigidBody::velocity() const {
  if (const btRigidBody* body = bulletBody()) {
    return toGlm(body->getLinearVelocity());
  }
  return pendingVelocity_.value_or(glm::vec3(0.0F));
}

// While the body is out of the simulation the last value asked for is kept for its entry. A
// kinematic body ignores the call in either case.
void RigidBody::setVelocity(const glm::vec3& velocity) {
  if (btRigidBody* body = bulletBody(); body != nullptr && !kinematic_) {
    body->setLinearVelocity(toBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect without
    // waking it.
    body->activate(true);
  } else if (!kinematic_) {
    pendingVelocity_ = velocity;
  }
}

glm::vec3 RigidBody::angularVelocity() const {
  if (const btRigidBody* body = bulletBody()) {
    return toGlm(body->getAngularVelocity());
  }
  return pendingAngularVelocity_.value_or(glm::vec3(0.0F));
}

void RigidBody::setAngularVelocity(const glm::vec3& velocity) {
  if (btRigidBody* body = bulletBody(); body != nullptr && !kinematic_) {
    body->setAngularVelocity(toBullet(velocity));
    body->activate(true);
  } else if (!kinematic_) {
    pendingAngularVelocity_ = velocity;
  }
}

// Unlike a velocity, a force on a body outside the simulation is dropped, not kept for later.
void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
  btRigidBody* body = bulletBody();
  if (body == nullptr || kinematic_) {
    return;
  }
  // For a mass of 2 and a value of 10, Impulse adds 5 m/s and VelocityChange adds 10, while Force
  // adds about 0.083 over a step of 1/60 s.
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(toBullet(force));
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(toBullet(force));
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + toBullet(force));
      break;
  }
  body->activate(true);
}

void RigidBody::onEnable() {
  if (world_ == nullptr) {
    world_ = findPhysics(engine());
  }
  if (world_ == nullptr) {
    engine().log().warning("RigidBody on '" + gameObject().name() + "' has no physics world to join");
    return;
  }
  world_->bodyChanged(*this);
}

// Reports directly, since changed stays silent for a component that is not active and enabled.
void RigidBody::onDisable() {
  if (world_ != nullptr) {
    world_->bodyChanged(*this);
  }
}

// Changes made while disabled need no report: onEnable sends one, and the settings are read when
// the body is built.
void RigidBody::changed() {
  if (world_ != nullptr && isActiveAndEnabled()) {
    world_->bodyChanged(*this);
  }
}

}  // namespace rw::physics
