#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/input.hpp"

namespace rw {

/// How much of a stick's travel around the middle counts as no input.
inline constexpr float GamepadDeadZone = 0.1F;

/// A stick or trigger reading (-1..1) with the dead zone taken out: 0 inside it, and the rest of
/// the travel stretched back to the full range, so the output starts at 0 right at its edge.
[[nodiscard]] float applyDeadZone(float raw, float deadZone = GamepadDeadZone);

/// The game controller as the game sees it: the left stick tilts (the accelerometer's sideways
/// reading) and, pushed far, holds the left or right arrow; the right trigger holds up (gas), the
/// left trigger down (brake); the d-pad holds the arrows; A is return, B and start the back key,
/// X space (hand brake), Y the N key (nitro), the right shoulder R (back to the road). The arrow keys tilt
/// too when the stick is at rest, so steering by tilt works from a keyboard.
class GamepadMapper {
 public:
  enum class Axis : std::uint8_t { LeftX, LeftY, LeftTrigger, RightTrigger };
  enum class Button : std::uint8_t { A, B, X, Y, RightShoulder, Start, Up, Down, Left, Right };

  /// A raw reading of -1..1 (triggers 0..1).
  void axis(Axis axis, float raw, Input& input);
  void button(Button button, bool down, Input& input);
  /// Releases everything the controller holds (it was unplugged).
  void releaseAll(Input& input);

  /// The sideways tilt, in g, from the stick or else the held arrow keys.
  [[nodiscard]] float tilt(const Input& input) const;
  [[nodiscard]] float stickX() const { return stickX_; }

 private:
  /// Keys the controller holds, by source, so that a key held by two sources stays down until both
  /// let go.
  enum Source : std::uint8_t {
    StickLeft,
    StickRight,
    TriggerGas,
    TriggerBrake,
    PadA,
    PadB,
    PadX,
    PadY,
    PadShoulder,
    PadStart,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    SourceCount
  };
  void hold(Source source, Key key, bool down, Input& input);

  std::array<bool, SourceCount> held_{};
  std::array<Key, SourceCount> keys_{};
  float stickX_ = 0.0F;
};

}  // namespace rw
