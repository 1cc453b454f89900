#pragma once

#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btGhostPairCallback;
class btSequentialImpulseConstraintSolver;

namespace rw::physics {

/// Collision filter groups: who may touch whom is decided in the broadphase.
namespace groups {
inline constexpr int Dynamic = 1;
inline constexpr int Static = 2;
inline constexpr int Kinematic = 4;
/// A trigger on its own (or on a static object).
inline constexpr int Trigger = 16;
/// A trigger that moves with a body.
inline constexpr int BodyTrigger = 32;
inline constexpr int All = Dynamic | Static | Kinematic | Trigger | BodyTrigger;

/// Static colliders meet moving bodies only; free triggers meet bodies and body triggers; nothing
/// that cannot move meets anything else that cannot.
inline constexpr int maskOf(int group) {
  switch (group) {
    case Static:
      return Dynamic | BodyTrigger;
    case Kinematic:
      return Dynamic | Trigger | BodyTrigger;
    case Trigger:
      return Dynamic | Kinematic | BodyTrigger;
    case BodyTrigger:
      return Dynamic | Static | Kinematic | Trigger | BodyTrigger;
    default:
      return All;
  }
}
}  // namespace groups

/// The Bullet objects behind one physics world, assembled in the order Bullet needs them and torn
/// down in reverse. Ghost objects (triggers) keep their overlap lists through the broadphase's
/// ghost pair callback.
class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  [[nodiscard]] btDiscreteDynamicsWorld& world() { return *world_; }
  [[nodiscard]] const btDiscreteDynamicsWorld& world() const { return *world_; }
  [[nodiscard]] btCollisionDispatcher& dispatcher() { return *dispatcher_; }

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btGhostPairCallback> ghostPairs_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace rw::physics
