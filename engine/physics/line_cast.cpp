#include "engine/physics/line_cast.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_record.hpp"

namespace rw::physics {

namespace {

/// Bullet's closest-hit search, skipping colliders whose object's layer is not in the mask. Layers
/// belong to the child collider, so a body's children are judged one by one.
class MaskedClosestHit final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  MaskedClosestHit(const btVector3& from, const btVector3& to, LayerMask mask)
      : ClosestRayResultCallback(from, to), mask_(mask) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const auto* record = static_cast<const PhysicsRecord*>(result.m_collisionObject->getUserPointer());
    if (record == nullptr) {
      return m_closestHitFraction;
    }
    const int child = record->kind == RecordKind::Body && result.m_localShapeInfo != nullptr
                          ? result.m_localShapeInfo->m_triangleIndex
                          : -1;
    const Handle<Collider> collider = record->colliderAt(child);
    const Collider* c = collider.get();
    if (c == nullptr || (layerBit(c->gameObject().layer()) & mask_) == 0) {
      return m_closestHitFraction;
    }
    collider_ = collider;
    body_ = record->body;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  [[nodiscard]] const Handle<Collider>& collider() const { return collider_; }
  [[nodiscard]] const Handle<RigidBody>& body() const { return body_; }

 private:
  LayerMask mask_;
  Handle<Collider> collider_;
  Handle<RigidBody> body_;
};

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::optional<LineCastHit> castLine(const btCollisionWorld& world, const glm::vec3& from, const glm::vec3& to,
                                    LayerMask mask, TriggerQuery triggers) {
  if (!finite(from) || !finite(to) || from == to || mask == 0) {
    return std::nullopt;
  }
  MaskedClosestHit search(toBullet(from), toBullet(to), mask);
  // Bullet's default ray test against convex shapes drifts by centimetres on large boxes (a level's
  // ground); the GJK cast is exact.
  search.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  // The line passes every broadphase filter as a moving body would; triggers only when asked.
  search.m_collisionFilterGroup = groups::Dynamic;
  search.m_collisionFilterMask =
      triggers == TriggerQuery::Hit ? groups::All : groups::All & ~(groups::Trigger | groups::BodyTrigger);
  world.rayTest(toBullet(from), toBullet(to), search);
  const Collider* collider = search.collider().get();
  if (!search.hasHit() || collider == nullptr) {
    return std::nullopt;
  }
  LineCastHit hit;
  hit.collider = search.collider();
  hit.gameObject = collider->gameObject().handle();
  hit.rigidbody = search.body();
  hit.point = toGlm(search.m_hitPointWorld);
  const glm::vec3 normal = toGlm(search.m_hitNormalWorld);
  hit.normal = glm::length(normal) > 0.0F ? glm::normalize(normal) : normal;
  hit.distance = glm::length(hit.point - from);
  return hit;
}

}  // namespace rw::physics
