/*
 * Turns the object by a step proportional to the frame's time: with the defaults, 50 degrees in
 * 0.02 s.
 */
#include "game/effects/rotation_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"

namespace ringway {

void RotationHandler::update() {
  turnAboutOwnAxes(transform(), glm::vec3(x, y, z) * speed * engine().time().deltaTime * speed);
}

}  // namespace ringway
