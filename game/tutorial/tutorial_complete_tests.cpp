/*
 * Turns button presses into step numbers for the tutorial manager, which decides whether the step
 * is due.
 */
#include "game/tutorial/tutorial_complete_tests.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void TutorialCompleteTests::describe(rw::TypeBuilder<TutorialCompleteTests>& type) {
  type.op("DriveCarPressed", &TutorialCompleteTests::DriveCarPressed)
      .op("RacePressed", &TutorialCompleteTests::RacePressed)
      .op("BrakePressed", &TutorialCompleteTests::BrakePressed)
      .op("ControlCarPressed", &TutorialCompleteTests::ControlCarPressed)
      .op("AllHelpDone", &TutorialCompleteTests::AllHelpDone);
}

void TutorialCompleteTests::DriveCarPressed() {
  report(1);
}
void TutorialCompleteTests::RacePressed() {
  report(2);
}
void TutorialCompleteTests::BrakePressed() {
  report(3);
}
void TutorialCompleteTests::ControlCarPressed() {
  report(4);
}

void TutorialCompleteTests::AllHelpDone() {
  // Destroys this component, so nothing may touch its members afterwards.
  engine().destroyImmediate(*this);
}

// The manager compares the number with its zero-based index, so 1 stands for the second entry of
// Tutorial. Without a manager the press is dropped.
void TutorialCompleteTests::report(int step) {
  if (TutorialManager* manager = Manager.get()) {
    manager->TutorialHelpDidCompleted(step);
  }
}

}  // namespace ringway
