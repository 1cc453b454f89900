#include "vehicle/vehicle_rig.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/bullet_scene.hpp"

namespace rw::vehicle {

namespace {

class SolidGroundSearch final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  SolidGroundSearch(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis_(chassis) {
    m_collisionFilterGroup = physics::groups::Dynamic;
    m_collisionFilterMask = physics::groups::Dynamic | physics::groups::Static | physics::groups::Kinematic;
    // Bullet's default ray test against convex shapes drifts by centimetres on large boxes (a level's
    // ground); the GJK cast is exact.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != &chassis_ && ClosestRayResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject& chassis_;
};

btRaycastVehicle::btVehicleTuning bulletTuning(const VehicleTuning& tuning) {
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = tuning.suspensionStiffness;
  t.m_suspensionCompression = tuning.dampingCompression;
  t.m_suspensionDamping = tuning.dampingRelaxation;
  t.m_maxSuspensionTravelCm = tuning.maxSuspensionTravelCm;
  t.m_frictionSlip = tuning.frictionSlip;
  t.m_maxSuspensionForce = tuning.maxSuspensionForce;
  return t;
}

}  // namespace

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  SolidGroundSearch search(from, to, chassis_);
  world_.rayTest(from, to, search);
  if (!search.hasHit()) {
    return nullptr;
  }
  result.m_hitPointInWorld = search.m_hitPointWorld;
  result.m_hitNormalInWorld = search.m_hitNormalWorld.normalized();
  result.m_distFraction = search.m_closestHitFraction;
  // The vehicle only tests for a hit; it treats every ground as fixed.
  return const_cast<void*>(static_cast<const void*>(search.m_collisionObject));
}

VehicleRig::VehicleRig(btDynamicsWorld& world, btRigidBody& chassis, const VehicleTuning& tuning,
                       const std::vector<WheelSetup>& wheels)
    : raycaster_(world, chassis), vehicle_(bulletTuning(tuning), &chassis, &raycaster_) {
  vehicle_.setCoordinateSystem(0, 1, 2);
  const btRaycastVehicle::btVehicleTuning t = bulletTuning(tuning);
  const btVector3 down(0.0F, -1.0F, 0.0F);
  // With y up and z forward, an axle along -x makes the wheels roll toward +z.
  const btVector3 axle(-1.0F, 0.0F, 0.0F);
  for (const WheelSetup& w : wheels) {
    btWheelInfo& info = vehicle_.addWheel(physics::toBullet(w.connection), down, axle,
                                          tuning.suspensionRestLength, w.radius, t, w.front);
    info.m_rollInfluence = tuning.rollInfluence;
  }
  chassis.setActivationState(DISABLE_DEACTIVATION);
}

}  // namespace rw::vehicle
