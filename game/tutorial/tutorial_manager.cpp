#include "game/tutorial/tutorial_manager.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

namespace {
void setShown(const rw::ObjectHandle& object, bool shown) {
  if (rw::GameObject* o = object.get()) {
    o->setActive(shown);
  }
}
}  // namespace

void TutorialManager::describe(rw::TypeBuilder<TutorialManager>& type) {
  type.op("TutorialHelpDidCompleted", &TutorialManager::TutorialHelpDidCompleted)
      .op("ScheduleHelpWithIndex", &TutorialManager::ScheduleHelpWithIndex)
      .op("ShowHelp", &TutorialManager::ShowHelp)
      .op("AllHelpDone", &TutorialManager::AllHelpDone);
}

void TutorialManager::start() {
  CurrentHelpToShowShownIndex = 0;
  setShown(TutorialUIParent, true);
  for (const TutorialHelp& help : Tutorial) {
    setShown(help.HelpGO, false);
    setShown(help.GoOnCompletion, false);
    setShown(help.ControlGO, false);
  }
  if (!Tutorial.empty()) {
    scheduleCurrent();
  }
}

void TutorialManager::TutorialHelpDidCompleted(int ind) {
  const rw::Handle<TutorialManager> self = handleAs<TutorialManager>();
  if (ind == static_cast<int>(Tutorial.size()) - 1) {
    AllHelpDone();
    if (!self) {
      return;  // the manager lived inside the interface it just destroyed
    }
  }
  // Out of turn, or a step this tutorial does not have: nothing further.
  if (ind != CurrentHelpToShowShownIndex || !isStep(ind)) {
    return;
  }
  // The panels may be gone with the interface parent: shown and hidden only while they exist.
  setShown(step(ind).HelpGO, false);
  setShown(step(CurrentHelpToShowShownIndex).GoOnCompletion, true);
  ++CurrentHelpToShowShownIndex;
  if (isStep(CurrentHelpToShowShownIndex)) {
    scheduleCurrent();
  }
}

void TutorialManager::ScheduleHelpWithIndex(int ind) {
  if (!isStep(ind)) {
    return;
  }
  CurrentHelpToShowShownIndex = ind;
  scheduleCurrent();
}

void TutorialManager::ShowHelp() {
  if (isStep(CurrentHelpToShowShownIndex)) {
    setShown(step(CurrentHelpToShowShownIndex).HelpGO, true);
  }
}

void TutorialManager::AllHelpDone() {
  if (rw::GameObject* parent = TutorialUIParent.get()) {
    engine().destroyImmediate(*parent);
  }
}

void TutorialManager::scheduleCurrent() {
  invoke(&TutorialManager::ShowHelp, step(CurrentHelpToShowShownIndex).Delay);
}

}  // namespace ringway
