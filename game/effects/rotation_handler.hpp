#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Spins an object about its own axes. The speed enters twice (squared), so a negative speed
/// turns the same way as a positive one: 2500 degrees a second about z with the defaults.
class RotationHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RotationHandler";

  float speed = 50.0F;
  float x = 0.0F;
  float y = 0.0F;
  float z = 1.0F;

  void update() override;
};

}  // namespace ringway
