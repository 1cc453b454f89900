/*
 * Computes both end orientations once in `start`, then eases the local angles towards one of them,
 * swapping ends after each leg.
 */
#include "game/effects/pendulum_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"

namespace ringway {

void PendulumHandler::start() {
  const glm::vec3 angles = transform().localEulerAngles();
  const glm::vec3 axes(x, y, z);
  upperTarget_ = angles + axes * upperLimit;
  lowerTarget_ = angles + axes * lowerLimit;
}

void PendulumHandler::update() {
  if (!legStarted_) {
    target_ = movingToUpperLimit ? upperTarget_ : lowerTarget_;
    legStarted_ = true;
  }
  fracJourney += speed;
  const float share = engine().time().deltaTime * fracJourney;
  // Angles read back may differ from the target by whole turns; 350 against a target of -10 counts
  // as already there.
  const glm::vec3 current = transform().localEulerAngles();
  transform().setLocalEulerAngles(glm::vec3(lerpAngle(current.x, target_.x, share),
                                            lerpAngle(current.y, target_.y, share),
                                            lerpAngle(current.z, target_.z, share)));
  // At speed 0.5 this holds on the leg's second frame.
  if (fracJourney >= 1.0F) {
    fracJourney = 0.0F;
    movingToUpperLimit = !movingToUpperLimit;
    legStarted_ = false;
  }
}

}  // namespace ringway
