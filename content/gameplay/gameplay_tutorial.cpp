/*
 * Builds the driving hints of the first level: a root under the canvas that carries the manager,
 * the hold and the tests, and one panel for each row of a table. A panel's button either reports
 * straight to the manager or calls the test method its row names. Panels are handed to the manager
 * in table order, so reordering the rows reorders the hints.
 */
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/task_timer.hpp"
#include "game/tutorial/tutorial_complete_tests.hpp"
#include "game/tutorial/tutorial_hold.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace ringway::content::gameplay {
namespace {

// One row of the hint table. The loop in buildTutorial makes the panel, its button and the
// manager's entry from it, so a new hint needs a new row and no new layout code.
struct Step {
  const char* text;
  const char* caption;
  /// Null: the manager's own step 0.
  void (TutorialCompleteTests::*operation)();
  float delay;
};

constexpr Step Steps[] = {
    {"Welcome to Ringway! Drive through every ring, then reach the finish.", "OK", nullptr, 1.0F},
    {"Hold the up arrow (or the gas pedal) to drive. Follow the yellow arrow.", "Drive",
     &TutorialCompleteTests::DriveCarPressed, 0.5F},
    {"Keep it floored on the straights; N fires the nitro once you pick one up.", "Race",
     &TutorialCompleteTests::RacePressed, 0.5F},
    {"Press space (or the brake pedal) to slow down before bends.", "Brake",
     &TutorialCompleteTests::BrakePressed, 0.5F},
    {"Steer with the left and right arrows (or the steering wheel).", "Got it",
     &TutorialCompleteTests::ControlCarPressed, 0.5F},
};

}  // namespace

// Has to run after the interface is built. Without an object named "Canvas" it leaves the scene
// untouched, while a missing controller, timer or objective panel just leaves that reference of
// the hold unset.
void buildTutorial(rw::Scene& scene) {
  // Only the first level teaches the controls, and only until the hints were answered once.
  if (scene.engine().prefs().getInt(keys::SelectedLevel) != 0 ||
      scene.engine().prefs().getInt(keys::TutorialSeen) != 0) {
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
  auto& hold = root.addComponent<TutorialHold>();
  hold.manager = manager.handleAs<TutorialManager>();
  hold.group = group(root, 1.0F).handleAs<rw::ui::UIGroup>();
  if (rw::GameObject* controller = scene.findAny("GameController")) {
    if (auto* timer = controller->getComponent<TaskTimer>()) {
      hold.timer = timer->handleAs<TaskTimer>();
    }
  }
  if (rw::GameObject* objective = scene.findAny("ObjectivePanel")) {
    hold.objectivePanel = objective->handle();
  }
  auto& tests = root.addComponent<TutorialCompleteTests>();
  tests.Manager = manager.handleAs<TutorialManager>();
  // One handle serves as the target of all the button calls below, since the three components sit
  // on the same root and the template argument picks the one meant.
  const rw::ObjectHandle self = root.handle();
  for (std::size_t i = 0; i < std::size(Steps); ++i) {
    const Step& step = Steps[i];
    rw::GameObject& panel = scene.create("TutorialStep" + std::to_string(i + 1), &root);
    // One hint at a time, high over the sky: the car and the road ahead stay in view.
    place(panel, {0.5F, 1.0F}, {0.0F, -168.0F}, {900.0F, 84.0F});
    image(panel, "Background", "panel").type = rw::ui::ImageType::Sliced;
    rw::ui::Text& text = label(panel, "Text", step.text);
    // Measured from the panel's centre, the text spans -435 to 255 and the button 275 to 435,
    // which leaves 20 between them inside the 900 wide panel.
    place(text.gameObject(), {0.5F, 0.5F}, {-90.0F, 0.0F}, {690.0F, 76.0F});
    text.fontSize = 22.0F;
    rw::ui::Button& next = button(panel, "NextButton", step.caption);
    place(next.gameObject(), {1.0F, 0.5F}, {-95.0F, 0.0F}, {160.0F, 58.0F});
    // True for the last row alone (i = 4 of 5), so answering the earlier hints does not call
    // MarkSeen from here.
    if (i + 1 == std::size(Steps)) {
      next.onClick.addCall<TutorialHold>(self, &TutorialHold::MarkSeen);
    }
    // The welcome has no driving input to test, so its button passes the step number 0 to the
    // manager itself.
    if (step.operation == nullptr) {
      next.onClick.addCall<TutorialManager>(self, &TutorialManager::TutorialHelpDidCompleted,
                                            {rw::Value(std::int64_t{0})});
    } else {
      next.onClick.addCall<TutorialCompleteTests>(self, step.operation);
    }
    // Pushed once per row, so entry i of the manager belongs to Steps[i]. The two middle fields
    // stay at their defaults.
    manager.Tutorial.push_back({panel.handle(), {}, {}, step.delay});
  }
}

}  // namespace ringway::content::gameplay
