/*
 * Samples keyframed rotations and builds tracks from Euler angles; sampling relies on keys in
 * rising time.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace rw::animation {

glm::quat AnimationClip::sample(const NodeTrack& track, float time) const {
  const std::vector<RotationKey>& keys = track.keys;
  if (keys.empty()) {
    return {1.0F, 0.0F, 0.0F, 0.0F};
  }
  // `fmod` keeps the sign, so with length 2 a time of -0.5 becomes 1.5. A time of exactly 2
  // becomes 0.
  if (loop && length > 0.0F) {
    time = std::fmod(time, length);
    if (time < 0.0F) {
      time += length;
    }
  }
  if (time <= keys.front().time) {
    return keys.front().rotation;
  }
  if (time >= keys.back().time) {
    return keys.back().rotation;
  }
  // The first key after `time`; the one before it exists since time is past the first.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const RotationKey& key) { return t < key.time; });
  const RotationKey& a = *(next - 1);
  const RotationKey& b = *next;
  const float span = b.time - a.time;
  // Between keys at 1 and 3, time 1.5 gives 0.25. A time equal to a key's takes that key as `a`,
  // so `f` is 0.
  const float f = span > 0.0F ? (time - a.time) / span : 1.0F;
  return glm::slerp(a.rotation, b.rotation, f);
}

NodeTrack eulerTrack(std::string node, std::initializer_list<std::pair<float, glm::vec3>> keys) {
  NodeTrack track{std::move(node), {}};
  track.keys.reserve(keys.size());
  for (const auto& [time, degrees] : keys) {
    track.keys.push_back({time, Transform::fromEuler(degrees)});
  }
  return track;
}

}  // namespace rw::animation
