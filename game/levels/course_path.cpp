/*
 * Converts between ground positions and distances along a polyline by walking its segments from
 * the first point and adding up their lengths. Both directions measure from that first point, so a
 * result of `nearestDistance` can be passed to `pointAt`.
 */
#include "game/levels/course_path.hpp"

#include <algorithm>
#include <limits>

namespace ringway {

float CoursePath::nearestDistance(glm::vec2 position) const {
  float best = std::numeric_limits<float>::max();
  float bestAlong = 0.0F;
  float along = 0.0F;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 ab = points[i + 1] - a;
    const float segment = glm::length(ab);
    // A repeated point has no length, and the division below would be 0/0.
    if (segment <= 0.0F) {
      continue;
    }
    const float t = std::clamp(glm::dot(position - a, ab) / (segment * segment), 0.0F, 1.0F);
    const float distance = glm::length(position - (a + t * ab));
    // On the path (0,0), (10,0), (10,10), the position (12,5) is 2 away from the second segment at
    // t = 0.5, so the result is 10 + 5 = 15. The strict comparison keeps the earlier stretch on a
    // tie.
    if (distance < best) {
      best = distance;
      bestAlong = along + t * segment;
    }
    along += segment;
  }
  return bestAlong;
}

glm::vec2 CoursePath::pointAt(float distance) const {
  if (points.empty()) {
    return glm::vec2(0.0F);
  }
  float remaining = std::max(0.0F, distance);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 ab = points[i + 1] - points[i];
    const float segment = glm::length(ab);
    // The length test also passes over repeated points, which cannot be divided by.
    if (remaining <= segment && segment > 0.0F) {
      return points[i] + ab * (remaining / segment);
    }
    remaining -= segment;
  }
  return points.back();
}

float CoursePath::length() const {
  float total = 0.0F;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    total += glm::length(points[i + 1] - points[i]);
  }
  return total;
}

}  // namespace ringway
