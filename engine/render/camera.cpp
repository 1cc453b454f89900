/*
 * Picks the first enabled camera among the objects tagged Camera::MainTag, in findWithTag's order,
 * or null without one.
 */
#include "engine/render/camera.hpp"

#include "engine/core/engine.hpp"

namespace rw::render {

Camera* mainCamera(const Engine& engine) {
  for (GameObject* object : engine.findWithTag(Camera::MainTag)) {
    if (auto* camera = object->getComponent<Camera>(); camera != nullptr && camera->enabled()) {
      return camera;
    }
  }
  return nullptr;
}

}  // namespace rw::render
