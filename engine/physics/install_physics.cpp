/*
 * Looks for a world among the engine's systems before adding one, so repeated installs all share
 * the first.
 */
#include "engine/physics/install_physics.hpp"

#include "engine/physics/physics_world.hpp"

namespace rw::physics {

PhysicsWorld& installPhysics(Engine& engine) {
  if (PhysicsWorld* existing = findPhysics(engine)) {
    return *existing;
  }
  return engine.addSystem<PhysicsWorld>(engine);
}

PhysicsWorld* findPhysics(const Engine& engine) {
  return engine.system<PhysicsWorld>();
}

}  // namespace rw::physics
