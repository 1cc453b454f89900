/*
 * Handles one back press by walking the steps in order and acting on the first whose panel is
 * active in the hierarchy. The panel is closed by its operation if it names one, else by a click
 * on its closer button, else by deactivating it. At most one panel is handled per call.
 */
#include "game/shell/back_steps.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"

namespace ringway {
namespace {

// Searches depth-first and also returns inactive objects, so the caller must check that the match
// is visible. The root itself is not compared.
rw::GameObject* findBelow(const rw::GameObject& root, const std::string& name) {
  for (const rw::ObjectHandle& child : root.children()) {
    rw::GameObject* object = child.get();
    if (object == nullptr) {
      continue;
    }
    if (object->name() == name) {
      return object;
    }
    if (rw::GameObject* found = findBelow(*object, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

bool takeBackStep(rw::Engine& engine, const std::vector<BackStep>& steps) {
  for (const BackStep& step : steps) {
    rw::GameObject* panel = engine.findAny(step.panel);
    if (panel == nullptr || panel->destroyed() || !panel->activeInHierarchy()) {
      continue;
    }
    engine.log().info("Back key closes " + step.panel);
    if (!step.operation.empty()) {
      // A receiver that cannot be found falls through to the closer button, and from there to
      // hiding.
      if (rw::GameObject* receiver = engine.findAny(step.receiver)) {
        receiver->sendMessage(step.operation);
        return true;
      }
    }
    rw::GameObject* closer = step.closer.empty() ? nullptr : findBelow(*panel, step.closer);
    auto* button =
        closer != nullptr && closer->activeInHierarchy() ? closer->getComponent<rw::ui::Button>() : nullptr;
    if (button == nullptr || !button->click()) {
      panel->setActive(false);
    }
    return true;
  }
  return false;
}

}  // namespace ringway
