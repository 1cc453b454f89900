/*
 * Turns speeds and throttle into pitch and volume without keeping state, with NaN input mapped to
 * the resting value.
 */
#include "game/audio/vehicle_sound_levels.hpp"

#include <algorithm>
#include <cmath>

namespace ringway {
namespace {

constexpr float IdlePitch = 0.7F;
constexpr float TopPitch = 2.0F;
constexpr float SlideStartKmh = 12.0F;
constexpr float SlideFullKmh = 40.0F;

}  // namespace

float enginePitch(float speedKmh, float maxSpeedKmh) {
  // Written as a negation so that a NaN top speed also lands here.
  if (!(maxSpeedKmh > 0.0F) || std::isnan(speedKmh)) {
    return IdlePitch;
  }
  const float share = std::clamp(std::abs(speedKmh) / maxSpeedKmh, 0.0F, 1.0F);
  return IdlePitch + (TopPitch - IdlePitch) * share;
}

float engineVolume(float throttle) {
  const float held = std::isnan(throttle) ? 0.0F : std::clamp(std::abs(throttle), 0.0F, 1.0F);
  return 0.35F + 0.45F * held;
}

float screechLevel(float forwardKmh, float totalKmh) {
  if (std::isnan(forwardKmh) || std::isnan(totalKmh)) {
    return 0.0F;
  }
  // Pythagoras gives the sideways part: 50 total and 40 forward leave 30, so the level is (30 -
  // 12) / 28, about 0.64. The floor at 0 keeps rounding from feeding the root a negative number.
  const float sideways = std::sqrt(std::max(0.0F, totalKmh * totalKmh - forwardKmh * forwardKmh));
  return std::clamp((sideways - SlideStartKmh) / (SlideFullKmh - SlideStartKmh), 0.0F, 1.0F);
}

}  // namespace ringway
