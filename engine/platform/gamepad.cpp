/*
 * Turns controller readings into key presses and a sideways tilt. Axis and button events both go
 * through hold, which tracks each source apart and touches the input only when a key's overall
 * state changes. The left stick's sideways value is also kept for tilt.
 */
#include "engine/platform/gamepad.hpp"

#include <algorithm>
#include <cmath>

namespace rw {
namespace {

/// A stick or trigger counts as a key press beyond this (after the dead zone), and as released
/// again below the lower value, so a reading near the edge does not flicker.
constexpr float PressAt = 0.5F;
constexpr float ReleaseAt = 0.4F;
/// Arrow keys tilt this far when the stick is at rest.
constexpr float KeyTilt = 0.5F;

}  // namespace

// With a dead zone of 0.1, a raw -0.55 becomes -(0.55 - 0.1) / 0.9 = -0.5. The dead zone must stay
// below 1, or the division breaks down.
float applyDeadZone(float raw, float deadZone) {
  if (!std::isfinite(raw)) {
    return 0.0F;
  }
  const float value = std::clamp(raw, -1.0F, 1.0F);
  const float magnitude = std::abs(value);
  if (magnitude < deadZone) {
    return 0.0F;
  }
  return std::copysign((magnitude - deadZone) / (1.0F - deadZone), value);
}

void GamepadMapper::hold(Source source, Key key, bool down, Input& input) {
  const auto index = static_cast<std::size_t>(source);
  // Axis readings repeat while a stick is held, so an unchanged state must not press the key
  // again.
  if (held_[index] == down) {
    return;
  }
  held_[index] = down;
  keys_[index] = key;
  // The key changes only when no other source holds it.
  for (std::size_t i = 0; i < held_.size(); ++i) {
    // B and Start both hold Escape: letting go of B while Start is down leaves the key pressed.
    if (i != index && held_[i] && keys_[i] == key) {
      return;
    }
  }
  if (down) {
    input.pressKey(key);
  } else {
    input.releaseKey(key);
  }
}

void GamepadMapper::axis(Axis axis, float raw, Input& input) {
  const float value = applyDeadZone(raw);
  // With the default dead zone, a raw reading must pass 0.55 to press, and the key then stays down
  // until the reading falls to 0.46.
  const auto threshold = [](bool wasDown, float v) { return wasDown ? v > ReleaseAt : v > PressAt; };
  switch (axis) {
    case Axis::LeftX:
      stickX_ = value;
      // Left is the negative side, hence the sign. Both directions are updated on each reading, so
      // a quick swing across the middle releases one arrow and presses the other.
      hold(StickLeft, Key::Left, threshold(held_[StickLeft], -value), input);
      hold(StickRight, Key::Right, threshold(held_[StickRight], value), input);
      break;
    case Axis::LeftY:
      break;
    case Axis::LeftTrigger:
      hold(TriggerBrake, Key::Down, threshold(held_[TriggerBrake], value), input);
      break;
    case Axis::RightTrigger:
      hold(TriggerGas, Key::Up, threshold(held_[TriggerGas], value), input);
      break;
  }
}

void GamepadMapper::button(Button button, bool down, Input& input) {
  switch (button) {
    case Button::A:
      hold(PadA, Key::Return, down, input);
      break;
    case Button::B:
      hold(PadB, Key::Escape, down, input);
      break;
    case Button::X:
      hold(PadX, Key::Space, down, input);
      break;
    case Button::Y:
      hold(PadY, Key::N, down, input);
      break;
    case Button::RightShoulder:
      hold(PadShoulder, Key::R, down, input);
      break;
    case Button::Start:
      hold(PadStart, Key::Escape, down, input);
      break;
    case Button::Up:
      hold(PadUp, Key::Up, down, input);
      break;
    case Button::Down:
      hold(PadDown, Key::Down, down, input);
      break;
    case Button::Left:
      hold(PadLeft, Key::Left, down, input);
      break;
    case Button::Right:
      hold(PadRight, Key::Right, down, input);
      break;
  }
}

void GamepadMapper::releaseAll(Input& input) {
  for (std::size_t i = 0; i < held_.size(); ++i) {
    if (held_[i]) {
      // Going through hold keeps shared keys right: the first of two sources only clears its flag,
      // and the last one releases the key.
      hold(static_cast<Source>(i), keys_[i], false, input);
    }
  }
  stickX_ = 0.0F;
}

float GamepadMapper::tilt(const Input& input) const {
  // The dead zone yields an exact 0 at rest, so this test is reliable. Holding both arrows cancels
  // out to 0.
  if (stickX_ != 0.0F) {
    return stickX_;
  }
  return (input.key(Key::Right) ? KeyTilt : 0.0F) - (input.key(Key::Left) ? KeyTilt : 0.0F);
}

}  // namespace rw
