#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace rw::animation {

/// A node's local rotation at one moment of a clip.
struct RotationKey {
  float time = 0.0F;
  glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
};

/// The keys of one node, found by name under the animated object; keys in rising time.
struct NodeTrack {
  std::string node;
  std::vector<RotationKey> keys;
};

/// Keyframed node rotations. Between keys the rotation is interpolated along the shorter arc;
/// before the first key it holds the first, after the last it holds the last (or, for a looping
/// clip, wraps round to the start, so a loop whose last key equals its first runs seamlessly).
struct AnimationClip {
  std::string name;
  /// Seconds; a looping clip repeats after this long. At most the last key's time matters for
  /// a clip that does not loop.
  float length = 1.0F;
  bool loop = true;
  std::vector<NodeTrack> tracks;

  /// The rotation of `track` at `time` seconds from the clip's start.
  [[nodiscard]] glm::quat sample(const NodeTrack& track, float time) const;
};

/// A track from (time, Euler angles in degrees) pairs, applied in the order z, x, y as the
/// transform's Euler angles are: the form that is easiest to write a pose in by hand.
[[nodiscard]] NodeTrack eulerTrack(std::string node, std::initializer_list<std::pair<float, glm::vec3>> keys);

}  // namespace rw::animation
