#pragma once

#include <glm/glm.hpp>

namespace rw::ui {

/// The tints of a control in each of its visual states.
struct ColorBlock {
  glm::vec4 normalColor{1.0F};
  glm::vec4 highlightedColor{0.96F, 0.96F, 0.96F, 1.0F};
  glm::vec4 pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
  glm::vec4 disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
  /// Multiplies the state's colour (1 leaves it as it is).
  float colorMultiplier = 1.0F;
  /// Seconds a renderer takes to blend from one state's colour to the next.
  float fadeDuration = 0.1F;

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace rw::ui
