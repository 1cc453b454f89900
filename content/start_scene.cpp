#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/zolt_start_loading.hpp"

namespace ringway::content {

void buildStartScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  // The splash picture carries the game's logo over the road at dusk.
  rw::ui::Image& splash = image(ui, "Splash", "splash");
  fill(splash.gameObject());
  scene.create("StartLoader").addComponent<ZOLTStartLoading>();
}

}  // namespace ringway::content
