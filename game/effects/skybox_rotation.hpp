#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Turns the scene's sky: the sky material's "_Rotation" grows by `RotationSpeed` degrees a
/// second of game time. The angle is read from the sky when the component starts and carried
/// on from there, also onto a sky material set later. Nothing turns while the scene has no
/// sky (or no render world is installed).
class SkyboxRotation : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SkyboxRotation";
  static constexpr std::string_view RotationProperty = "_Rotation";

  float RotationSpeed = 1.0F;

  void start() override;
  void update() override;

  [[nodiscard]] float angle() const { return angle_; }

 private:
  float angle_ = 0.0F;
};

}  // namespace ringway
