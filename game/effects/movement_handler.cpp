/*
 * Fixes both end points from the local position in `start`, then lets `update` pick one per leg
 * and close on it.
 */
#include "game/effects/movement_handler.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void MovementHandler::start() {
  const glm::vec3 p = transform().localPosition;
  const glm::vec3 axes(x, y, z);
  upperTarget_ = p + axes * upperLimit;
  lowerTarget_ = p + axes * lowerLimit;
}

void MovementHandler::update() {
  if (!legStarted_) {
    target_ = movingToUpperLimit ? upperTarget_ : lowerTarget_;
    legStarted_ = true;
  }
  fracJourney += speed;
  // At speed 0.5 and 60 frames a second the share reaches 1 on the leg's 120th frame.
  const float share = fracJourney * engine().time().deltaTime;
  glm::vec3& position = transform().localPosition;
  position = share >= 1.0F ? target_ : glm::mix(position, target_, glm::clamp(share, 0.0F, 1.0F));
  if (share >= 1.0F) {
    fracJourney = 0.0F;
    movingToUpperLimit = !movingToUpperLimit;
    legStarted_ = false;
  }
}

}  // namespace ringway
