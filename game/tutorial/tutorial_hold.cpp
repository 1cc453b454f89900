#include "game/tutorial/tutorial_hold.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/task_timer.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace ringway {

void TutorialHold::describe(rw::TypeBuilder<TutorialHold>& type) {
  type.op("MarkSeen", &TutorialHold::MarkSeen);
}

void TutorialHold::MarkSeen() {
  engine().prefs().setInt(keys::TutorialSeen, 1);
}

void TutorialHold::update() {
  TaskTimer* countdown = timer.get();
  // The countdown starts with the level; hold it as soon as it runs.
  if (countdown != nullptr && !holding_ && countdown->isRunning) {
    countdown->PauseTimer();
    holding_ = true;
  }
  const rw::GameObject* objective = objectivePanel.get();
  const bool objectiveShows = objective != nullptr && objective->activeInHierarchy();
  if (rw::ui::UIGroup* hints = group.get()) {
    hints->alpha = objectiveShows ? 0.0F : 1.0F;
    hints->interactable = !objectiveShows;
    hints->blocksRaycasts = !objectiveShows;
  }
  if (objectiveShows || !engine().input().keyDown(rw::Key::Return)) {
    return;
  }
  // A dialog in front (pause, a result) takes Return for its own buttons.
  if (auto* ui = engine().system<rw::ui::InterfaceSystem>();
      ui != nullptr && !ui->modalsFrontToBack().empty()) {
    return;
  }
  const TutorialManager* steps = manager.get();
  if (steps == nullptr) {
    return;
  }
  for (const TutorialHelp& step : steps->Tutorial) {
    rw::GameObject* help = step.HelpGO.get();
    rw::GameObject* next =
        help != nullptr && help->activeInHierarchy() ? help->findChild("NextButton") : nullptr;
    if (auto* control = next != nullptr ? next->getComponent<rw::ui::Button>() : nullptr) {
      control->click();
      return;
    }
  }
}

void TutorialHold::onDestroy() {
  if (!holding_) {
    return;
  }
  holding_ = false;
  // The scene may be going away with the tutorial still open: only a live countdown resumes.
  if (TaskTimer* countdown = timer.get()) {
    countdown->ResumeTimer();
  }
}

}  // namespace ringway
