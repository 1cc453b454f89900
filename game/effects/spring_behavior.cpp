#include "game/effects/spring_behavior.hpp"

#include "engine/core/engine.hpp"
#include "game/effects/motion_math.hpp"
#include "tween/tween_layer.hpp"

namespace ringway {

void SpringBehavior::awake() {
  engine().log().info("Initial Posotion is Awake" + vectorText(InitialPosition));
  InitialPosition = transform().position();
}

void SpringBehavior::onEnable() {
  transform().setPosition(InitialPosition + glm::vec3(0.0F, 1.0F, 0.0F) * yDisplacement);
  rw::tween::moveTo(gameObject(), InitialPosition, Speed, Type);
  engine().log().info("Initial Posotion is " + vectorText(InitialPosition));
}

void SpringBehavior::onDisable() {
  // Only the fall: a rotation tween on the same object is not this component's to stop.
  rw::tween::cancelTweens(gameObject(), rw::tween::TweenKind::Move);
}

}  // namespace ringway
