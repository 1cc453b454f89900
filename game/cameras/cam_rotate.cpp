#include "game/cameras/cam_rotate.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"

namespace ringway {

void CamRotate::lateUpdate() {
  rw::GameObject* t = target.get();
  if (t == nullptr) {
    return;
  }
  const glm::vec3 centre = t->transform().position();
  const auto time = static_cast<float>(engine().time().time);
  const glm::vec3 at{centre.x + std::sin(time) * distance, transform().position().y,
                     centre.z + std::cos(time) * distance};
  transform().setPosition(at);
  const glm::vec3 towards = centre - at;
  if (std::abs(towards.x) + std::abs(towards.z) > 1e-6F) {
    // The engine's forward axis is +z, as the view of a camera looks along it.
    transform().setRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0.0F, 1.0F, 0.0F)));
  }
}

}  // namespace ringway
