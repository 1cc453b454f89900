#include "engine/physics/bullet_scene.hpp"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

namespace rw::physics {

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
  world_->setGravity(btVector3(0.0F, -9.81F, 0.0F));
  // Static colliders sleep and get their bounds refreshed only when they are moved, so a level full
  // of them costs nothing per step.
  world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  ghostPairs_.reset();
  dispatcher_.reset();
  configuration_.reset();
}

}  // namespace rw::physics
