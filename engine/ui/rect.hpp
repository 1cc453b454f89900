#pragma once

#include <glm/glm.hpp>

namespace rw::ui {

/// An axis-aligned rectangle in screen pixels, measured from the bottom-left corner (the same
/// space as the pointer and touch positions).
struct Rect {
  glm::vec2 min{0.0F};
  glm::vec2 max{0.0F};

  [[nodiscard]] glm::vec2 size() const { return max - min; }
  [[nodiscard]] glm::vec2 center() const { return (min + max) * 0.5F; }
  /// Edges count as inside; a rectangle of negative size contains nothing.
  [[nodiscard]] bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  /// Where `p` lies, 0..1 on each axis from the bottom-left corner.
  [[nodiscard]] glm::vec2 normalized(glm::vec2 p) const {
    const glm::vec2 s = size();
    return {s.x != 0.0F ? (p.x - min.x) / s.x : 0.0F, s.y != 0.0F ? (p.y - min.y) / s.y : 0.0F};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rw::ui
