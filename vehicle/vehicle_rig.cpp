#include "vehicle/vehicle_rig.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/bullet_scene.hpp"

namespace rw::vehicle {

namespace {

constexpr int SolidGroups = physics::groups::Dynamic | physics::groups::Static | physics::groups::Kinematic;

/// The colliders whose bounds the ray's bounds touch: the candidates for a wheel's ground.
class BoundsSearch final : public btBroadphaseAabbCallback {
 public:
  explicit BoundsSearch(const btCollisionObject& chassis) : chassis_(chassis) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object != &chassis_ && (proxy->m_collisionFilterGroup & SolidGroups) != 0 &&
        (proxy->m_collisionFilterMask & physics::groups::Dynamic) != 0) {
      found.push_back(object);
    }
    return true;
  }
  std::vector<btCollisionObject*> found;

 private:
  const btCollisionObject& chassis_;
};

struct GroundHit {
  float fraction = 2.0F;
  btVector3 normal{0.0F, 1.0F, 0.0F};
  const btCollisionObject* object = nullptr;
};

/// The exact ray-box crossing (slab test) in the box's own space. Bullet's general convex ray
/// tests lose whole centimetres, or miss outright, on boxes hundreds of metres across (a level's
/// ground), which made the wheels bounce and at speed drop through. A ray that starts inside the
/// box hits at once, pushing up: a wheel that sank in the ground climbs out instead of falling.
void rayBox(const btVector3& from, const btVector3& to, const btTransform& pose, const btBoxShape& box,
            const btCollisionObject& object, GroundHit& best) {
  const btTransform toLocal = pose.inverse();
  const btVector3 a = toLocal * from;
  const btVector3 d = toLocal * to - a;
  const btVector3 half = box.getHalfExtentsWithMargin();
  float enter = 0.0F;
  float leave = 1.0F;
  int axis = -1;
  float side = 0.0F;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9F) {
      if (a[i] < -half[i] || a[i] > half[i]) {
        return;
      }
      continue;
    }
    float t1 = (-half[i] - a[i]) / d[i];
    float t2 = (half[i] - a[i]) / d[i];
    float face = -1.0F;
    if (t1 > t2) {
      std::swap(t1, t2);
      face = 1.0F;
    }
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = face;
    }
    leave = std::min(leave, t2);
    if (enter > leave) {
      return;
    }
  }
  if (enter >= best.fraction) {
    return;
  }
  btVector3 local(0.0F, 0.0F, 0.0F);
  if (axis >= 0) {
    local[axis] = side;
    best.normal = pose.getBasis() * local;
  } else {
    best.normal = (from - to).normalized();
  }
  best.fraction = enter;
  best.object = &object;
}

void rayShape(const btVector3& from, const btVector3& to, btCollisionObject& object,
              const btCollisionShape& shape, const btTransform& pose, GroundHit& best) {
  if (const auto* compound = dynamic_cast<const btCompoundShape*>(&shape)) {
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      rayShape(from, to, object, *compound->getChildShape(i), pose * compound->getChildTransform(i), best);
    }
    return;
  }
  if (const auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
    rayBox(from, to, pose, *box, object, best);
    return;
  }
  btCollisionWorld::ClosestRayResultCallback search(from, to);
  search.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btTransform start;
  btTransform end;
  start.setIdentity();
  end.setIdentity();
  start.setOrigin(from);
  end.setOrigin(to);
  btCollisionWorld::rayTestSingle(start, end, &object, &shape, pose, search);
  if (search.hasHit() && search.m_closestHitFraction < best.fraction) {
    best.fraction = search.m_closestHitFraction;
    best.normal = search.m_hitNormalWorld.normalized();
    best.object = &object;
  }
}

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
  btVector3 low = from;
  btVector3 high = from;
  low.setMin(to);
  high.setMax(to);
  BoundsSearch candidates(chassis_);
  world_.getBroadphase()->aabbTest(low, high, candidates);
  GroundHit best;
  for (btCollisionObject* object : candidates.found) {
    if (object->getCollisionShape() != nullptr) {
      rayShape(from, to, *object, *object->getCollisionShape(), object->getWorldTransform(), best);
    }
  }
  if (best.object == nullptr || best.fraction > 1.0F) {
    return nullptr;
  }
  result.m_hitPointInWorld = from.lerp(to, best.fraction);
  result.m_hitNormalInWorld = best.normal;
  result.m_distFraction = best.fraction;
  // The vehicle only tests for a hit; it treats every ground as fixed.
  return const_cast<void*>(static_cast<const void*>(best.object));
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
