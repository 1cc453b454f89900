#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.hpp"

namespace rw::ui {

/// A line or block of interface text.
class Text : public Component {
 public:
  static constexpr std::string_view TypeName = "Text";
  std::string text;
  float fontSize = 24.0F;
  glm::vec4 color{1.0F};
  /// Whether the text catches touches. Off by default, so captions and labels let touches reach
  /// the controls around them.
  bool raycastTarget = false;
};

}  // namespace rw::ui
