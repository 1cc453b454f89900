#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.hpp"

namespace ringway {

/// The centre line of a level's road on the ground, in driving order; carried by the level's
/// layout so that the autopilot (and the minimap, later) can follow the road.
class CoursePath : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CoursePath";

  std::vector<glm::vec2> points;

  /// Distance along the path of the point of the path nearest to `position`.
  [[nodiscard]] float nearestDistance(glm::vec2 position) const;
  /// The point `distance` along the path, clamped to its ends.
  [[nodiscard]] glm::vec2 pointAt(float distance) const;
  [[nodiscard]] float length() const;
};

}  // namespace ringway
