#pragma once

#include <glm/glm.hpp>

namespace rw::render {

/// The light and air of one scene: the sun, the sky dome, the soft light the sky and the ground
/// bounce onto everything, and the distance fog. Data only; the renderer reads it every frame.
///
/// A scene with an environment is lit by its sun alone: directional `Light` components in that
/// scene are ignored, so a level's time of day lives in its data, not in a light object. Point and
/// spot lights still shine. A scene without one keeps the old look (its first directional light,
/// ambient and fog worked out from the sky material's colour).
struct Environment {
  /// The way the sunlight travels (down and across); the renderer normalises it.
  glm::vec3 sunDirection{-0.35F, -0.8F, 0.5F};
  /// Colour times strength of direct sunlight on a surface facing the sun.
  glm::vec3 sunColor{1.0F, 0.95F, 0.86F};

  /// The sky dome: straight up, and at the horizon (which the fog melts into).
  glm::vec3 skyZenith{0.26F, 0.48F, 0.82F};
  glm::vec3 skyHorizon{0.72F, 0.82F, 0.92F};

  /// Hemisphere ambient: what a surface facing up receives from the sky and one facing down from
  /// the ground, blended by the surface's normal. Shadowed sides are lit by this alone.
  glm::vec3 ambientSky{0.42F, 0.48F, 0.58F};
  glm::vec3 ambientGround{0.26F, 0.24F, 0.2F};

  /// Distance fog: none nearer than `fogStart`, the full `fogColor` from `fogEnd` on (world units
  /// from the camera). `fogEnd` at or before `fogStart` switches fog off. Give it the horizon's
  /// colour (`matchFogToSky`) so that far hills fade into the sky rather than into a grey wall.
  glm::vec3 fogColor{0.72F, 0.82F, 0.92F};
  float fogStart = 120.0F;
  float fogEnd = 650.0F;

  /// Share of the sky covered by clouds, 0 (clear) to 1 (overcast). Clouds also dim the sun.
  float cloudAmount = 0.35F;

  /// Sets the fog colour to the horizon's.
  Environment& matchFogToSky() {
    fogColor = skyHorizon;
    return *this;
  }
  [[nodiscard]] bool hasFog() const { return fogEnd > fogStart; }
};

}  // namespace rw::render
