#pragma once

#include <cstdint>

namespace rw {

/// The engine's clocks for the current frame. Game code reads them through `Engine::time()`.
struct Time {
  /// Multiplies every scaled duration; survives scene changes. 0 stops game time.
  float timeScale = 1.0F;
  /// Scaled duration of this frame (`unscaledDeltaTime` capped at `maximumDeltaTime`, times the scale).
  float deltaTime = 0.0F;
  float unscaledDeltaTime = 0.0F;
  /// Scaled seconds since the engine started; delayed calls and routine waits run on it.
  double time = 0.0;
  double unscaledTime = 0.0;
  /// Length of one physics step; steps accumulate scaled time, so none runs at time scale 0.
  float fixedDeltaTime = 0.02F;
  /// A stalled frame never asks for more than this much simulated time.
  float maximumDeltaTime = 1.0F / 3.0F;
  std::uint64_t frameCount = 0;
};

/// Tolerance for comparing deadlines on accumulated time, so that a call due exactly on a frame
/// boundary is not pushed a frame late by rounding.
inline constexpr double TimeEpsilon = 1e-7;

}  // namespace rw
