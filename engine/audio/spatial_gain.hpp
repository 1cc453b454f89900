#pragma once

namespace rw::audio {

/// How a positioned sound fades with distance from the listener.
enum class RolloffMode : unsigned char {
  /// Full volume up to the minimum distance, then minDistance / distance.
  Logarithmic,
  /// Full volume up to the minimum distance, falling in a straight line to silence at the maximum.
  Linear,
};

struct SpatialSettings {
  /// 0: a plain two-dimensional sound at full volume wherever it is; 1: fully positioned.
  float spatialBlend = 0.0F;
  RolloffMode rolloff = RolloffMode::Logarithmic;
  float minDistance = 1.0F;
  float maxDistance = 500.0F;
};

/// The volume factor, 0..1, of a sound `distance` away from the listener.
[[nodiscard]] float spatialGain(const SpatialSettings& settings, float distance);

}  // namespace rw::audio
