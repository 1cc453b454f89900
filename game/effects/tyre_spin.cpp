/*
 * Turns the object in proportion to game time; with the default x, y and z of 0 it stays still.
 */
#include "game/effects/tyre_spin.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"

namespace ringway {

void TyreSpin::lateUpdate() {
  turnAboutOwnAxes(transform(), glm::vec3(x, y, z) * speed * engine().time().deltaTime);
}

}  // namespace ringway
