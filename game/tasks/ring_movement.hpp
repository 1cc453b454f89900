#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Spins a ring about its own axes and pulses its x and y scale. The pulse counts frames, not
/// time: with the defaults it grows for 100 frames and shrinks for 100.
class RingMovement : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RingMovement";

  float speed = 50.0F;
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  float maxIncrease = 0.1F;
  bool isIncreasing = true;
  float increaseFactor = 0.001F;
  float soFarIncreasedScale = 0.0F;

  void lateUpdate() override;
};

}  // namespace ringway
