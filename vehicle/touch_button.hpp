#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace rw {
class Input;
}

namespace rw::vehicle {

/// An on-screen pedal or arrow: held while a touch, or the held primary pointer button, is inside
/// its screen rectangle.
class VehicleTouchButton final : public Component {
 public:
  static constexpr std::string_view TypeName = "VehicleTouchButton";

  /// Left, bottom, width and height in pixels from the bottom-left corner of the screen.
  glm::vec4 rect{0.0F};

  [[nodiscard]] bool contains(glm::vec2 point) const;
  /// Held now (always false while the component is not active and enabled).
  [[nodiscard]] bool pressed() const;
  [[nodiscard]] bool pressedBy(const Input& input) const;
};

}  // namespace rw::vehicle
