#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace ringway::content {

/// Lights a vehicle's brake lights while its driver brakes: the brake pedal held, or the throttle
/// pulled back while the vehicle still rolls forward. Between brakings they glow dimly, as tail
/// lights do. Works on this vehicle's own copy of the brake light material.
class VehicleLights final : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleLights";

  rw::render::MaterialRef brakeLight;
  glm::vec3 brakeColor{1.0F, 0.08F, 0.04F};
  float litStrength = 2.5F;
  float tailStrength = 0.35F;

  /// Whether the brake lights were lit by the last update.
  [[nodiscard]] bool braking() const { return braking_; }

  void start() override;
  void lateUpdate() override;

 private:
  void show(bool lit);

  bool braking_ = false;
};

}  // namespace ringway::content
