#pragma once

#include <functional>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace rw::physics {

class Collider;
struct PhysicsRecord;

/// Scene transforms into the Bullet world before a step: kinematic bodies follow their objects,
/// static colliders and triggers move when their objects moved, and a dynamic body whose object
/// the game moved is put there. `rescaled` hears of colliders whose object changed scale (their
/// shape must be built again).
void pushTransforms(const std::vector<std::unique_ptr<PhysicsRecord>>& records,
                    btDiscreteDynamicsWorld& world, const std::function<void(const Collider&)>& rescaled);

/// Dynamic bodies' poses into their objects' transforms after a step.
void pullTransforms(const std::vector<std::unique_ptr<PhysicsRecord>>& records);

}  // namespace rw::physics
