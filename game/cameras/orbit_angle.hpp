#pragma once

#include <algorithm>

namespace ringway {

/// The orbit cameras' pitch limiter: an angle below -360 gains one turn, then one above 360 loses
/// one, and the result is held in [min, max]. Only one turn is taken off, so an angle that has
/// wound further still ends at a limit rather than wrapping into range.
[[nodiscard]] inline float clampOrbitAngle(float angle, float min, float max) {
  if (angle < -360.0F) {
    angle += 360.0F;
  }
  if (angle > 360.0F) {
    angle -= 360.0F;
  }
  return std::clamp(angle, min, max);
}

}  // namespace ringway
