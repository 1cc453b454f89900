/*
 * Keeps a running angle and writes it to whichever sky the scene has at each update. The angle
 * grows even while there is no sky, so a later one joins at the accumulated value.
 */
#include "game/effects/skybox_rotation.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"

namespace ringway {

namespace {
rw::render::MaterialRef sky(const rw::Engine& engine) {
  const rw::render::RenderWorld* world = rw::render::renderWorld(engine);
  return world == nullptr ? nullptr : world->skyMaterial();
}
}  // namespace

void SkyboxRotation::start() {
  // Without a sky at this point the angle stays at its initial 0.
  if (const rw::render::MaterialRef material = sky(engine())) {
    angle_ = material->getFloat(RotationProperty);
  }
}

void SkyboxRotation::update() {
  angle_ += RotationSpeed * engine().time().deltaTime;
  if (const rw::render::MaterialRef material = sky(engine())) {
    material->setFloat(RotationProperty, angle_);
  }
}

}  // namespace ringway
