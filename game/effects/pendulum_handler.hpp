#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace ringway {

/// Swings an object between two local orientations: its start Euler angles plus (x, y, z) ×
/// `upperLimit` and × `lowerLimit`, each axis the short way round.
///
/// Unlike `MovementHandler`, a leg ends when `fracJourney` itself reaches 1, so a leg lasts
/// 1/`speed` frames and how far the object swings per leg depends on the frame rate.
class PendulumHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PendulumHandler";

  float speed = 0.5F;
  float upperLimit = 15.0F;
  float lowerLimit = 0.0F;
  float x = 0.0F;
  float y = 1.0F;
  float z = 0.0F;
  bool movingToUpperLimit = false;

  float fracJourney = 0.0F;

  void start() override;
  void update() override;

  [[nodiscard]] const glm::vec3& upperTarget() const { return upperTarget_; }
  [[nodiscard]] const glm::vec3& lowerTarget() const { return lowerTarget_; }

 private:
  glm::vec3 upperTarget_{0.0F};
  glm::vec3 lowerTarget_{0.0F};
  glm::vec3 target_{0.0F};
  bool legStarted_ = false;
};

}  // namespace ringway
