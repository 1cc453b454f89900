/*
 * Derives the scale from total game time instead of adding to the last value, so errors do not
 * build up.
 */
#include "game/effects/scale_up_down.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"

namespace ringway {

void ScaleUpDown::update() {
  const auto t = static_cast<float>(engine().time().time) * scalingSpeed;
  transform().localScale = glm::vec3(pingPong(t, length) + targetScale);
}

}  // namespace ringway
