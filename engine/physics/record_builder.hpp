#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/physics_record.hpp"

class btDiscreteDynamicsWorld;

namespace rw {
class Log;
}

namespace rw::physics {

class RigidBody;

/// Velocities asked of a body before it entered the simulation.
struct BodyStart {
  std::optional<glm::vec3> velocity;
  std::optional<glm::vec3> angularVelocity;
};

/// Takes the record's Bullet object out of the world, if it is in.
void removeFromWorld(PhysicsRecord& record, btDiscreteDynamicsWorld& world);

/// (Re)builds a body record from `component` and its colliders and puts it in the world: the same
/// Bullet body is kept across rebuilds (actions hold on to it), a dynamic body keeps its motion.
void buildBodyRecord(PhysicsRecord& record, const RigidBody& component, const BodyStart& start,
                     btDiscreteDynamicsWorld& world, Log& log);

/// (Re)builds a static collider's or a trigger's record from its collider and puts it in the world;
/// a collider that makes no shape stays out.
void buildLooseRecord(PhysicsRecord& record, btDiscreteDynamicsWorld& world, Log& log);

}  // namespace rw::physics
