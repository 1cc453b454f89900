#include "content/world/ground_shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringway::content {

float distanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 <= 0.0F ? 0.0F : std::clamp(glm::dot(point - a, ab) / length2, 0.0F, 1.0F);
  return glm::length(point - (a + ab * t));
}

GroundShape::GroundShape(const TaskLevelData& level) : road_(level.road) {
  // The verge beside the road stays flat far enough for the scenery rows and a vehicle that
  // runs wide.
  flat_ = level.roadWidth * 0.5F + 22.0F;
  min_ = glm::vec2(std::numeric_limits<float>::max());
  max_ = glm::vec2(std::numeric_limits<float>::lowest());
  for (const glm::vec2& p : road_) {
    min_ = glm::min(min_, p);
    max_ = glm::max(max_, p);
  }
  if (road_.empty()) {
    min_ = max_ = glm::vec2(0.0F);
  }
  // Each level's hills lie differently.
  phase_ = {static_cast<float>(level.number) * 37.1F, static_cast<float>(level.number) * 91.7F};
}

float GroundShape::roadDistance(glm::vec2 point) const {
  if (road_.size() < 2) {
    return road_.empty() ? std::numeric_limits<float>::max() : glm::length(point - road_.front());
  }
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < road_.size(); ++i) {
    best = std::min(best, distanceToSegment(point, road_[i], road_[i + 1]));
  }
  return best;
}

float GroundShape::noise(glm::vec2 point) const {
  // A few crossed waves: smooth, cheap and without a visible grid, 0..1.
  const glm::vec2 p = point + phase_;
  float sum = 0.0F;
  sum += std::sin(p.x * 0.011F) * std::cos(p.y * 0.013F);
  sum += 0.5F * std::sin(p.x * 0.027F + p.y * 0.019F + 1.3F);
  sum += 0.25F * std::cos(p.x * 0.061F - p.y * 0.047F + 0.7F);
  return 0.5F + sum / 3.5F;
}

float GroundShape::height(glm::vec2 point) const {
  const float d = roadDistance(point);
  if (d <= flat_) {
    return 0.0F;
  }
  const float out = d - flat_;
  // Gentle rolls just past the verge, growing into tall hills a few hundred metres away.
  const float near = glm::smoothstep(0.0F, 60.0F, out);
  const float far = glm::smoothstep(120.0F, 600.0F, out);
  return near * (2.0F + 10.0F * noise(point)) + far * (30.0F + 70.0F * noise(point * 0.5F));
}

}  // namespace ringway::content
