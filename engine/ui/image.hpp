#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.hpp"

namespace rw::ui {

/// An interface picture: a sprite tinted by `color`, optionally shown partly by `fillAmount`.
class Image : public Component {
 public:
  static constexpr std::string_view TypeName = "Image";
  std::string sprite;
  glm::vec4 color{1.0F};
  /// Share of the image shown, 0..1 (progress bars).
  float fillAmount = 1.0F;
  void setFillAmount(float amount);
};

}  // namespace rw::ui
