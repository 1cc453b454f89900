/*
 * Follows one pointer round the wheel's centre and adds up its changes of angle, which `steer`
 * scales to the range -1 to 1. Without a pointer the wheel runs back to the middle.
 */
#include "vehicle/steering_wheel.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <optional>

#include "engine/core/engine.hpp"

namespace rw::vehicle {

namespace {

std::optional<glm::vec2> heldPointer(const Input& input) {
  // The first touch that has not ended is used, and the mouse counts only when there is none.
  for (const Touch& touch : input.touches()) {
    if (touch.phase != TouchPhase::Ended) {
      return touch.position;
    }
  }
  if (input.mouseButton(0)) {
    return input.mousePosition();
  }
  return std::nullopt;
}

float degreesAround(glm::vec2 centre, glm::vec2 point) {
  return glm::degrees(std::atan2(point.y - centre.y, point.x - centre.x));
}

}  // namespace

float VehicleSteeringWheel::steer() const {
  return maxAngle > 0.0F ? std::clamp(angle_ / maxAngle, -1.0F, 1.0F) : 0.0F;
}

void VehicleSteeringWheel::update() {
  const std::optional<glm::vec2> pointer = heldPointer(engine().input());
  // Grabbing only records the pointer's angle, so the wheel does not jump to it. Once grabbed, the
  // pointer may leave the radius and keep turning.
  if (pointer && !grabbed_ && glm::length(*pointer - centre) <= radius) {
    grabbed_ = true;
    lastPointerAngle_ = degreesAround(centre, *pointer);
    return;
  }
  if (pointer && grabbed_) {
    const float now = degreesAround(centre, *pointer);
    // Counter-clockwise on screen raises the pointer angle; the wheel counts clockwise.
    float delta = lastPointerAngle_ - now;
    // The pointer angle jumps between 180 and -180. Going from 179 to -179 gives 358, which
    // becomes -2, the short way round.
    delta = std::remainder(delta, 360.0F);
    lastPointerAngle_ = now;
    angle_ = std::clamp(angle_ + delta, -maxAngle, maxAngle);
    return;
  }
  grabbed_ = false;
  const float back = returnSpeed * engine().time().unscaledDeltaTime;
  // Stopping at 0 prevents swinging past the middle: a step of 12 degrees takes an angle of 5 to
  // 0, not to -7.
  angle_ = angle_ > 0.0F ? std::max(0.0F, angle_ - back) : std::min(0.0F, angle_ + back);
}

void VehicleSteeringWheel::onDisable() {
  grabbed_ = false;
  angle_ = 0.0F;
}

}  // namespace rw::vehicle
