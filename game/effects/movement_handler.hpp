#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace ringway {

/// Bobs an object between two local positions: its start position moved along (x, y, z) by
/// `upperLimit` and by `lowerLimit`.
///
/// Each frame the object closes on the leg's target by the share `fracJourney` × frame duration,
/// where `fracJourney` grows by `speed` every frame; so it eases in fast, rests near the target,
/// and the leg ends (on the target exactly) once that share reaches 1, after about 1/`speed`
/// seconds at any frame rate. Then the direction flips.
class MovementHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MovementHandler";

  float speed = 0.5F;
  float upperLimit = 15.0F;
  float lowerLimit = 0.0F;
  float x = 0.0F;
  float y = 1.0F;
  float z = 0.0F;
  /// Which way the next leg goes.
  bool movingToUpperLimit = false;

  /// Grows by `speed` per frame; back to 0 at the end of each leg.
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
