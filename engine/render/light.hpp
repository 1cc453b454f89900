#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace rw::render {

enum class LightType : std::uint8_t {
  /// Parallel rays along the object's forward axis (the sun); position does not matter.
  Directional,
  /// From the object's position in every direction, out to `range`.
  Point,
  /// A cone along the object's forward axis, `spotAngle` wide, out to `range`.
  Spot,
};

/// A light, shining while the component is enabled on an active object. Data only: the
/// renderer reads it.
class Light : public Component {
 public:
  static constexpr std::string_view TypeName = "Light";

  LightType type = LightType::Directional;
  glm::vec3 color{1.0F};
  float intensity = 1.0F;
  float range = 10.0F;
  /// Full cone angle in degrees.
  float spotAngle = 30.0F;
  bool castShadows = false;
};

}  // namespace rw::render
