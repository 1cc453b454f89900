#pragma once

namespace rw {
class Engine;
}

namespace rw::physics {

class PhysicsWorld;

/// Gives `engine` its physics world (once; a second call returns the same world).
PhysicsWorld& installPhysics(Engine& engine);
/// The engine's physics world, or null when none was installed.
[[nodiscard]] PhysicsWorld* findPhysics(const Engine& engine);

}  // namespace rw::physics
