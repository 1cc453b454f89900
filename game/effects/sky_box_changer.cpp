/*
 * Draws a slot index from the engine's random generator and passes that slot's material to the
 * render world. The start and the registered operation share one method, so each call takes one
 * random draw.
 */
#include "game/effects/sky_box_changer.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"

namespace ringway {

void SkyBoxChanger::describe(rw::TypeBuilder<SkyBoxChanger>& type) {
  type.op("ChangeSkyBox", &SkyBoxChanger::ChangeSkyBox);
}

void SkyBoxChanger::start() {
  ChangeSkyBox();
}

void SkyBoxChanger::ChangeSkyBox() {
  const std::array<const rw::render::MaterialRef*, 5> skies{&Skybox1, &Skybox2, &Skybox3, &Skybox4, &Skybox5};
  // Drawn even without a render world, so the run's random sequence does not depend on it.
  const int pick = engine().random().range(0, static_cast<int>(skies.size()));
  rw::render::RenderWorld* world = rw::render::renderWorld(engine());
  if (world == nullptr) {
    // The flag is never cleared, so a component warns once however often it is called.
    if (!reportedNoWorld_) {
      reportedNoWorld_ = true;
      engine().log().warning("SkyBoxChanger: no render world is installed, so the sky stays as it is");
    }
    return;
  }
  world->setSkyMaterial(*skies[static_cast<std::size_t>(pick)]);
}

}  // namespace ringway
