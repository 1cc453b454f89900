#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Turns an object at `Speed` degrees a second: about its own x axis, the world up axis and the
/// world forward axis, each when its flag is set, in that order.
class RotateLoop : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RotateLoop";

  float Speed = 1.0F;
  bool RotateX = false;
  bool RotateY = false;
  bool RotateZ = false;

  void update() override;
};

}  // namespace ringway
