#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "tween/easing.hpp"

namespace ringway {

/// A drop-in entrance played each time the object is enabled: it appears `yDisplacement` above
/// its place and falls into it at `Speed` world units a second along the curve `Type`.
///
/// The place is the world position the object had when the component awoke, taken once; so
/// every entrance starts from the same raised point, and disabling the object mid-fall removes
/// the fall (the next enable starts from the top again).
class SpringBehavior : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SpringBehavior";

  glm::vec3 InitialPosition{0.0F};
  float yDisplacement = 0.5F;
  float Speed = 1.0F;
  rw::tween::Ease Type = rw::tween::Ease::InQuad;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace ringway
