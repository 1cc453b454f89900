/*
 * Scales Speed by the frame's game time once, so the rate does not depend on the frame rate, and
 * uses that angle for each flagged axis.
 */
#include "game/effects/rotate_loop.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"

namespace ringway {

void RotateLoop::update() {
  const float degrees = Speed * engine().time().deltaTime;
  if (RotateX) {
    turnAboutOwnAxes(transform(), glm::vec3(degrees, 0.0F, 0.0F));
  }
  if (RotateY) {
    turnAboutWorldAxis(transform(), glm::vec3(0.0F, 1.0F, 0.0F), degrees);
  }
  if (RotateZ) {
    turnAboutWorldAxis(transform(), glm::vec3(0.0F, 0.0F, 1.0F), degrees);
  }
}

}  // namespace ringway
