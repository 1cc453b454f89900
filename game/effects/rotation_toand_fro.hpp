#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace ringway {

/// Rocks an object between its start orientation and the local Euler angles `Rotation`, each
/// way taking `AnimationTime` seconds of game time on an ease-in-out cubic curve, for ever.
/// Without a time above 0 nothing moves (the tween layer refuses it and logs why).
class RotationToandFro : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RotationToandFro";

  glm::vec3 Rotation{0.0F};
  float AnimationTime = 0.0F;

  void start() override;
};

}  // namespace ringway
