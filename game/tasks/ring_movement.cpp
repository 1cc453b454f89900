/*
 * Turns an object by a frame-time-scaled angle and moves its x and y scale up and down by a fixed
 * step per frame, with isIncreasing holding the direction between frames.
 */
#include "game/tasks/ring_movement.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace ringway {

void RingMovement::lateUpdate() {
  rw::Transform& t = transform();
  const float dt = engine().time().deltaTime;
  // With z = 1, speed = 50 and a 0.02 s frame this is a turn of 1 degree.
  const glm::vec3 degrees = glm::vec3(x, y, z) * speed * dt;
  // About the ring's own axes: the turn is applied after its current rotation.
  const glm::quat turn = glm::quat(glm::radians(degrees));
  t.localRotation = t.localRotation * turn;

  glm::vec3& scale = t.localScale;
  if (isIncreasing) {
    scale.x += increaseFactor;
    scale.y += increaseFactor;
    soFarIncreasedScale += increaseFactor;
    // The direction flips only once the limit is passed, so the scale can overshoot by up to one
    // step.
    if (soFarIncreasedScale > maxIncrease) {
      isIncreasing = false;
    }
  } else {
    scale.x -= increaseFactor;
    scale.y -= increaseFactor;
    soFarIncreasedScale -= increaseFactor;
    if (soFarIncreasedScale < 0.0F) {
      isIncreasing = true;
    }
  }
}

}  // namespace ringway
