/*
 * Turns a distance into a volume factor by blending between a flat 1 and a rolloff curve.
 */
#include "engine/audio/spatial_gain.hpp"

#include <algorithm>
#include <cmath>

namespace rw::audio {
namespace {

float distanceGain(const SpatialSettings& s, float distance) {
  const float near = std::max(s.minDistance, 0.0F);
  if (!(distance > near)) {
    return 1.0F;  // also for a distance that is not a number
  }
  if (s.rolloff == RolloffMode::Linear) {
    const float far = std::max(s.maxDistance, near);
    // With near 1 and far 5, distance 2 gives (5 - 2) / 4 = 0.75; equal limits skip the division
    // by zero.
    return far > near ? std::clamp((far - distance) / (far - near), 0.0F, 1.0F) : 0.0F;
  }
  return near / distance;
}

}  // namespace

float spatialGain(const SpatialSettings& settings, float distance) {
  const float blend =
      std::isfinite(settings.spatialBlend) ? std::clamp(settings.spatialBlend, 0.0F, 1.0F) : 0.0F;
  return (1.0F - blend) + blend * distanceGain(settings, distance);
}

}  // namespace rw::audio
