#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Pulses an object's scale: `targetScale` plus a triangle wave from 0 to `length` and back on
/// all three axes (a non-uniform scale from the editor is overridden). The wave runs on game
/// time × `scalingSpeed` with a period of 2 × `length` in that time: between 1 and 1.1 every
/// 2 s with the defaults.
class ScaleUpDown : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ScaleUpDown";

  float scalingSpeed = 0.1F;
  /// How far the scale rises; a length of 0 or less keeps the scale at `targetScale`.
  float length = 0.1F;
  float targetScale = 1.0F;

  void update() override;
};

}  // namespace ringway
