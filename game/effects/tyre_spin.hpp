#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Spins a wheel or prop about its own axes, after every frame update (so it turns on top of
/// whatever moved its parent this frame).
class TyreSpin : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TyreSpin";

  float speed = 50.0F;
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  void lateUpdate() override;
};

}  // namespace ringway
