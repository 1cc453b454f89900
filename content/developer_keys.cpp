#include "content/developer_keys.hpp"

#include <utility>

#include "engine/core/scene.hpp"
#include "game/shell/scene_reload_key.hpp"

namespace ringway::content {

std::vector<rw::SceneBuildStep> withReloadKey(std::vector<rw::SceneBuildStep> steps) {
  if (steps.empty()) {
    return steps;
  }
  // Folded into the last step, so the scene takes no extra frame to build.
  rw::SceneBuildStep last = std::move(steps.back());
  steps.back() = [last = std::move(last)](rw::Scene& scene) {
    last(scene);
    scene.create("ReloadKey").addComponent<SceneReloadKey>();
  };
  return steps;
}

}  // namespace ringway::content
