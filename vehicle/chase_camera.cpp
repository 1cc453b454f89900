#include "vehicle/chase_camera.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "vehicle/find_vehicle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace rw::vehicle {

namespace {

/// The share of the remaining way covered in `dt` at `rate` per second, whatever the frame rate.
float blend(float rate, float dt) {
  return 1.0F - std::exp(-rate * dt);
}

}  // namespace

void VehicleChaseCamera::lateUpdate() {
  ObjectHandle followed = target;
  if (!followed) {
    // Searching the scenes for the player's vehicle every frame cost more than the rest of the
    // frame; the one found stays while it is still the player's active vehicle.
    const VehicleController* player = player_.get();
    if (player == nullptr || !player->playerControlled || !player->isActiveAndEnabled()) {
      player_ = findPlayerVehicle(engine());
      player = player_.get();
    }
    followed = player == nullptr ? ObjectHandle() : player->gameObject().handle();
  }
  const GameObject* t = followed.get();
  if (t == nullptr) {
    return;
  }
  if (!(followed == following_)) {
    following_ = followed;
    snapNext_ = true;
  }
  const glm::vec3 up(0.0F, 1.0F, 0.0F);
  glm::vec3 forward = t->transform().forward();
  forward.y = 0.0F;
  forward = glm::length(forward) > 1e-4F ? glm::normalize(forward) : heading_;
  const glm::vec3 targetPosition = t->transform().position();
  const float dt = engine().time().deltaTime;
  Transform& self = transform();
  if (snapNext_) {
    heading_ = forward;
  } else {
    heading_ = glm::normalize(glm::mix(heading_, forward, blend(turnRate, dt)) + forward * 1e-6F);
  }
  // The camera keeps its distance exactly and only eases its swing round and its height: a
  // camera that eased its distance too would fall back at speed until the vehicle looked small.
  const glm::vec3 behind = targetPosition - heading_ * distance;
  const float wantedHeight = targetPosition.y + height;
  const float easedHeight =
      snapNext_ ? wantedHeight : glm::mix(self.position().y, wantedHeight, blend(followRate, dt));
  self.setPosition({behind.x, easedHeight, behind.z});
  snapNext_ = false;
  lookAt_ = targetPosition + up * lookAtHeight;
  const glm::vec3 view = lookAt_ - self.position();
  if (glm::length(view) > 1e-4F) {
    // Left-handed look-at: the camera's +z (its forward) points at the target.
    self.setRotation(glm::quatLookAtLH(glm::normalize(view), up));
  }
}

}  // namespace rw::vehicle
