#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tutorial/tutorial_complete_tests.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace ringway::content::gameplay {
namespace {

struct Step {
  const char* text;
  const char* caption;
  const char* operation;  ///< on TutorialCompleteTests; empty: the manager's own step 0
  float delay;
};

constexpr Step Steps[] = {
    {"Welcome to Ringway! Drive through every ring, then reach the finish.", "OK", "", 1.0F},
    {"Hold the up arrow (or the gas pedal) to drive.", "Drive", "DriveCarPressed", 0.5F},
    {"Keep it floored on the straights to race the clock.", "Race", "RacePressed", 0.5F},
    {"Press space (or the brake pedal) to slow down before bends.", "Brake", "BrakePressed", 0.5F},
    {"Steer with the left and right arrows (or the steering wheel).", "Got it", "ControlCarPressed", 0.5F},
};

}  // namespace

void buildTutorial(rw::Scene& scene) {
  // Only the first level teaches the controls.
  if (scene.engine().prefs().getInt(keys::SelectedLevel) != 0) {
    return;
  }
  rw::GameObject* ui = scene.findAny("Canvas");
  if (ui == nullptr) {
    return;
  }
  rw::GameObject& root = scene.create("TutorialUI", ui);
  fill(root);
  auto& manager = root.addComponent<TutorialManager>();
  manager.TutorialUIParent = root.handle();
  auto& tests = root.addComponent<TutorialCompleteTests>();
  tests.Manager = manager.handleAs<TutorialManager>();
  const rw::ObjectHandle self = root.handle();
  for (std::size_t i = 0; i < std::size(Steps); ++i) {
    const Step& step = Steps[i];
    rw::GameObject& panel = scene.create("TutorialStep" + std::to_string(i + 1), &root);
    place(panel, {0.5F, 0.0F}, {0.0F, 180.0F}, {900.0F, 160.0F});
    image(panel, "Background", "panel");
    place(label(panel, "Text", step.text).gameObject(), {0.5F, 0.5F}, {0.0F, 30.0F}, {860.0F, 60.0F});
    rw::ui::Button& next = button(panel, "NextButton", step.caption);
    place(next.gameObject(), {0.5F, 0.0F}, {0.0F, 40.0F}, {200.0F, 56.0F});
    if (*step.operation == '\0') {
      next.onClick.addCall(self, "TutorialManager", "TutorialHelpDidCompleted", {rw::Value(std::int64_t{0})});
    } else {
      next.onClick.addCall(self, "TutorialCompleteTests", step.operation);
    }
    manager.Tutorial.push_back({panel.handle(), {}, {}, step.delay});
  }
}

}  // namespace ringway::content::gameplay
