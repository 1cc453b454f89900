#pragma once

#include <glm/glm.hpp>

namespace ringway {

/// The four colours of an interface theme (RGBA, 0..1).
struct UI_ColorBlock {
  glm::vec4 MainColor{1.0F};
  glm::vec4 SecondaryColor{1.0F};
  glm::vec4 TextColor{1.0F};
  glm::vec4 SecondaryTextColor{1.0F};

  friend bool operator==(const UI_ColorBlock&, const UI_ColorBlock&) = default;
};

}  // namespace ringway
