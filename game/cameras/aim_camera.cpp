#include "game/cameras/aim_camera.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace ringway {

void AimCamera::update() {
  rw::GameObject* aimed = target.get();
  if (aimed == nullptr) {
    return;
  }
  const rw::Input& input = engine().input();
  if (input.mouseButton(0) && !input.key(rw::Key::LeftAlt)) {
    f0Dir = glm::vec3(5.0F * input.axis("Mouse X"), -5.0F * input.axis("Mouse Y"), 0.0F);
  } else {
    f0Dir = glm::vec3(0.0F);
    loc_x = 0.0F;
    loc_y = 0.0F;
  }
  constexpr float DegreesToRadians = glm::pi<float>() / 180.0F;
  theta += f0Dir.x * DegreesToRadians;
  fai -= f0Dir.y * DegreesToRadians;

  const float h = fai + glm::half_pi<float>();
  upVal.z = zoomDistance * std::cos(theta) * std::sin(h);
  upVal.x = zoomDistance * std::sin(theta) * std::sin(h);
  upVal.y = zoomDistance * std::cos(h);

  // The main camera is normally this object; the pan and the look use it as the Part says.
  rw::Transform* mainCamera = &transform();
  if (rw::render::Camera* main = rw::render::mainCamera(engine())) {
    mainCamera = &main->transform();
  }
  transform().setPosition(upVal);
  aimed->transform().setPosition(aimed->transform().position() + mainCamera->up() * loc_y +
                                 mainCamera->right() * loc_x);
  transform().setPosition(transform().position() + aimed->transform().position());

  const glm::vec3 toTarget = aimed->transform().position() - mainCamera->position();
  if (glm::dot(toTarget, toTarget) > 1e-12F) {
    const glm::vec3 direction = glm::normalize(toTarget);
    // Straight above or below the target the world's up gives no roll; take the forward axis.
    const bool atPole = glm::length(glm::cross(direction, glm::vec3(0.0F, 1.0F, 0.0F))) < 1e-5F;
    mainCamera->setRotation(
        glm::quatLookAtLH(direction, atPole ? glm::vec3(0.0F, 0.0F, 1.0F) : glm::vec3(0.0F, 1.0F, 0.0F)));
  }
}

}  // namespace ringway
