#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/zolt_start_loading.hpp"

namespace ringway::content {

void buildStartScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  image(ui, "Splash", "splash");
  label(ui, "Title", "Ringway");
  scene.create("StartLoader").addComponent<ZOLTStartLoading>();
}

}  // namespace ringway::content
