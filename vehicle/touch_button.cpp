/*
 * Tests the current touches and mouse against the button's rectangle on each call and remembers
 * nothing, so a finger that slides onto the button presses it too.
 */
#include "vehicle/touch_button.hpp"

#include "engine/core/engine.hpp"

namespace rw::vehicle {

bool VehicleTouchButton::contains(glm::vec2 point) const {
  return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.z && point.y <= rect.y + rect.w;
}

bool VehicleTouchButton::pressed() const {
  return isActiveAndEnabled() && pressedBy(engine().input());
}

bool VehicleTouchButton::pressedBy(const Input& input) const {
  // Every touch is tried, so different fingers can hold several buttons at once.
  for (const Touch& touch : input.touches()) {
    if (touch.phase != TouchPhase::Ended && contains(touch.position)) {
      return true;
    }
  }
  return input.mouseButton(0) && contains(input.mousePosition());
}

}  // namespace rw::vehicle
