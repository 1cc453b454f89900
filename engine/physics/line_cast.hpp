#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/collision.hpp"
#include "engine/physics/physics_layers.hpp"

class btCollisionWorld;

namespace rw::physics {

/// The first collider on the segment `from` → `to` whose object's layer is in `mask`. Nothing for a
/// segment of no length or with a coordinate that is not a finite number.
[[nodiscard]] std::optional<LineCastHit> castLine(const btCollisionWorld& world, const glm::vec3& from,
                                                  const glm::vec3& to, LayerMask mask, TriggerQuery triggers);

}  // namespace rw::physics
