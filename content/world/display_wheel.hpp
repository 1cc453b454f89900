#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace ringway::content {

/// A wheel on show (a showroom's): a tyre with a spoked rim of `rimColour` on a low plinth,
/// standing at `position` (on the floor) with its face toward `facing`, turning slowly about its
/// axle. Returns the plinth, the object that holds it all.
rw::GameObject& buildDisplayWheel(rw::Scene& scene, rw::GameObject& parent, const std::string& name,
                                  glm::vec3 position, glm::vec3 facing, glm::vec3 rimColour, int spokes);

}  // namespace ringway::content
