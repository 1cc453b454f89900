#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "tween/easing.hpp"
#include "tween/timeline.hpp"

namespace rw::tween {

/// What a tween changes; removal by kind goes by it.
enum class TweenKind : std::uint8_t {
  /// The object's world position.
  Move,
  /// The object's local rotation, aimed at local Euler angles.
  RotateLocal,
};

/// The optional parts of a tween.
struct TweenSettings {
  // Not explicit: a curve alone reads well at the call (`moveTo(o, p, 2.0F, Ease::OutCubic)`).
  TweenSettings(Ease curve = Ease::InQuad, Loop repeat = Loop::Once,  // NOLINT(google-explicit-constructor)
                std::function<void()> completion = {})
      : ease(curve), loop(repeat), onComplete(std::move(completion)) {}

  Ease ease = Ease::InQuad;
  Loop loop = Loop::Once;
  /// Runs once when a single run lands on its target (never for a ping-pong, nor for a tween
  /// that is removed or whose object is destroyed first).
  std::function<void()> onComplete;
};

/// Identifies one tween among those of its object.
using TweenId = std::uint64_t;

}  // namespace rw::tween
