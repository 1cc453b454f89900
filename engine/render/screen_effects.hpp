#pragma once

#include "engine/core/component.hpp"

namespace rw::render {

/// Turns the picture of the camera it belongs to grey while the component is enabled on an
/// active object (on the camera's object or any object below it). Only the 3D scene is changed;
/// the interface drawn over it keeps its colours. Data only: the renderer reads it.
class GrayscaleEffect : public Component {
 public:
  static constexpr std::string_view TypeName = "GrayscaleEffect";

  /// How grey, 0 (unchanged) to 1 (no colour left).
  float amount = 1.0F;
};

/// Blurs the picture of the camera it belongs to while enabled, placed like `GrayscaleEffect`.
/// Both together give a grey, blurred picture (blurred first, then greyed).
class BlurEffect : public Component {
 public:
  static constexpr std::string_view TypeName = "BlurEffect";

  /// Blur radius in pixels of a 720-line picture (scaled with the picture's height).
  float radius = 6.0F;
};

}  // namespace rw::render
