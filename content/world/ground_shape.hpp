#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "game/levels/task_level_data.hpp"

namespace ringway::content {

/// Distance on the ground (x, z) from `point` to the segment from `a` to `b`.
[[nodiscard]] float distanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b);

/// The lie of a level's land: flat where the road runs and for a verge beside it (the vehicles
/// drive on a flat ground there), rising into rolling hills further out and into high hills toward
/// the horizon. The same level always gives the same land.
class GroundShape {
 public:
  explicit GroundShape(const TaskLevelData& level);

  /// Distance from `point` to the road's centre line.
  [[nodiscard]] float roadDistance(glm::vec2 point) const;
  /// Height of the land at `point`; 0 on the flat.
  [[nodiscard]] float height(glm::vec2 point) const;
  /// How far from the centre line the land stays flat.
  [[nodiscard]] float flatWidth() const { return flat_; }

  /// The road's bounding box on the ground, (min x, min z) and (max x, max z).
  [[nodiscard]] glm::vec2 boundsMin() const { return min_; }
  [[nodiscard]] glm::vec2 boundsMax() const { return max_; }

 private:
  [[nodiscard]] float noise(glm::vec2 point) const;

  std::vector<glm::vec2> road_;
  float flat_ = 20.0F;
  glm::vec2 min_{0.0F};
  glm::vec2 max_{0.0F};
  glm::vec2 phase_{0.0F};
};

}  // namespace ringway::content
