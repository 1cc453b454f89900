#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/body_action.hpp"
#include "vehicle/wheel_setup.hpp"

namespace rw::vehicle {

/// Casts the wheels' suspension rays against solid colliders only: triggers (rings, pickups) and the
/// chassis itself never hold a wheel up.
class GroundRaycaster final : public btVehicleRaycaster {
 public:
  GroundRaycaster(btDynamicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
};

/// The Bullet raycast vehicle over one chassis body, made by the physics world when the chassis
/// enters the simulation and destroyed before it leaves. Axes: x right, y up, z forward.
class VehicleRig final : public physics::BodyAction {
 public:
  VehicleRig(btDynamicsWorld& world, btRigidBody& chassis, const VehicleTuning& tuning,
             const std::vector<WheelSetup>& wheels);

  btActionInterface& bulletAction() override { return vehicle_; }
  [[nodiscard]] btRaycastVehicle& vehicle() { return vehicle_; }

 private:
  GroundRaycaster raycaster_;
  btRaycastVehicle vehicle_;
};

}  // namespace rw::vehicle
