#include "content/pad_navigation.hpp"

#include <utility>

#include "engine/core/scene.hpp"
#include "game/interface/pad_focus.hpp"

namespace ringway::content {

std::vector<rw::SceneBuildStep> withPadFocus(std::vector<rw::SceneBuildStep> steps, bool onlyInDialogs) {
  if (steps.empty()) {
    return steps;
  }
  // Folded into the last step, so the scene takes no extra frame to build.
  rw::SceneBuildStep last = std::move(steps.back());
  steps.back() = [last = std::move(last), onlyInDialogs](rw::Scene& scene) {
    last(scene);
    scene.create("PadFocus").addComponent<PadFocus>().onlyInDialogs = onlyInDialogs;
  };
  return steps;
}

}  // namespace ringway::content
