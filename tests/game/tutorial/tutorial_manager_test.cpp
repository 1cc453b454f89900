/*
 * Checks a step-by-step tutorial: the manager shows a step's help panel after its delay, and a
 * completion report hides that panel, shows the step's completion object and schedules the next
 * step. Reports out of turn are ignored, except that one for the last step ends the tutorial and
 * destroys the interface parent. A second component turns control presses into such reports. The
 * fixture steps 64 times a second, so step i appears after 64 * (i + 1) steps.
 */
#include "game/tutorial/tutorial_manager.hpp"

#include <gtest/gtest.h>

#include "game/tutorial/tutorial_complete_tests.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

/// A tutorial of `steps` steps under one interface parent; step i waits i + 1 seconds and has a
/// control and a completion object.
class TutorialManagerTest : public UiFixture {
 protected:
  // `managerInsideParent` places the manager and the reporter under the object that the tutorial
  // destroys at its end.
  void tutorial(int steps, bool managerInsideParent = false) {
    build([&](rw::Scene& s) {
      rw::GameObject& ui = s.create("TutorialUI");
      ui.setActive(false);
      parent = ui.handle();
      rw::GameObject& holder =
          managerInsideParent ? s.create("ManagerHolder", &ui) : s.create("ManagerHolder");
      auto& m = holder.addComponent<TutorialManager>();
      m.TutorialUIParent = parent;
      for (int i = 0; i < steps; ++i) {
        const std::string n = std::to_string(i);
        TutorialHelp help;
        help.HelpGO = s.create("Help" + n, &ui).handle();
        help.ControlGO = s.create("Control" + n, &ui).handle();
        help.GoOnCompletion = s.create("Done" + n, &ui).handle();
        help.Delay = static_cast<float>(i + 1);
        m.Tutorial.push_back(help);
      }
      reporter = holder.addComponent<TutorialCompleteTests>().handleAs<TutorialCompleteTests>();
      reporter->Manager = m.handleAs<TutorialManager>();
      manager = m.handleAs<TutorialManager>();
    });
  }
  [[nodiscard]] bool shown(const std::string& name) const {
    // An object that is gone counts as not shown, so a false result does not tell hidden from
    // destroyed.
    const rw::GameObject* o = engine_->findAny(name);
    return o != nullptr && o->activeSelf();
  }
  rw::ObjectHandle parent;
  rw::Handle<TutorialManager> manager;
  rw::Handle<TutorialCompleteTests> reporter;
};

TEST_F(TutorialManagerTest, StartHidesEverythingAndShowsTheFirstPanelAfterItsDelay) {
  tutorial(3);
  EXPECT_TRUE(parent->activeSelf());
  for (const char* name : {"Help0", "Control0", "Done0", "Help2", "Control2", "Done2"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  step(63);
  EXPECT_FALSE(shown("Help0"));
  step();
  EXPECT_TRUE(shown("Help0"));
}

TEST_F(TutorialManagerTest, CompletingInTurnAdvancesAndOutOfTurnDoesNothing) {
  // Four steps keep step 2 from being the last; with three, the same early report would end the
  // tutorial.
  tutorial(4);
  step(64);
  manager->TutorialHelpDidCompleted(2);  // step 2 while step 0 is showing
  EXPECT_TRUE(shown("Help0"));
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 0);

  manager->TutorialHelpDidCompleted(0);
  EXPECT_FALSE(shown("Help0"));
  EXPECT_TRUE(shown("Done0"));
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);
  // Step 1 waits 2 s, or 128 steps, counted from the completion of step 0.
  step(127);
  EXPECT_FALSE(shown("Help1"));
  step();  // step 1 waits 2 s
  EXPECT_TRUE(shown("Help1"));
  manager->TutorialHelpDidCompleted(1);
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 2);
}

TEST_F(TutorialManagerTest, CompletingTheLastStepEndsTheTutorialEvenOutOfTurn) {
  tutorial(3);
  step(64);
  manager->TutorialHelpDidCompleted(2);
  EXPECT_FALSE(parent);
  // The index stays at 0, since the tutorial ended without passing through the steps between.
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 0);
  step(64 * 4);  // what was scheduled finds its panels gone
  EXPECT_TRUE(manager);
}

TEST_F(TutorialManagerTest, LastStepInTurnFinishesAfterItsPanelsAreGone) {
  tutorial(1);
  step(64);
  manager->TutorialHelpDidCompleted(0);
  EXPECT_FALSE(parent);
  // The index moves one past the only step, so later calls must check it against the list; 1 and
  // -1 try both ends.
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);
  manager->TutorialHelpDidCompleted(1);  // past the end: ignored
  manager->ScheduleHelpWithIndex(1);
  manager->ScheduleHelpWithIndex(-1);
  EXPECT_FALSE(manager->isInvoking("ShowHelp"));
}

TEST_F(TutorialManagerTest, ManagerInsideTheInterfaceItDestroysIsSafe) {
  tutorial(2, true);
  step(64);
  // The call destroys the object it is running on, so nothing after the destruction may touch the
  // reporter or the manager.
  reporter->DriveCarPressed();  // step 1 is the last: the parent, the manager and the reporter go
  EXPECT_FALSE(parent);
  EXPECT_FALSE(manager);
}

TEST_F(TutorialManagerTest, NoStepsOnlyShowsTheParent) {
  tutorial(0);
  EXPECT_TRUE(parent->activeSelf());
  EXPECT_FALSE(manager->isInvoking());
}

TEST_F(TutorialManagerTest, ScheduleJumpsToAStep) {
  tutorial(3);
  manager->ScheduleHelpWithIndex(2);
  // The index jumps at once, while the panel still waits its own 3 s.
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 2);
  step(3 * 64);
  EXPECT_TRUE(shown("Help2"));
}

TEST_F(TutorialManagerTest, ControlHandlersReportTheirStepsAndTheReporterCanRemoveItself) {
  tutorial(5);
  // Starts at step 1 because the three presses report steps 1, 2 and 3 in that order, leaving 4 as
  // the current and last step. ControlCarPressed then ends the tutorial.
  manager->CurrentHelpToShowShownIndex = 1;
  for (const char* op : {"DriveCarPressed", "RacePressed", "BrakePressed"}) {
    EXPECT_FALSE(reporter->call(op).has_value());
  }
  EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 4);
  reporter->ControlCarPressed();
  EXPECT_FALSE(parent);
  reporter->AllHelpDone();
  EXPECT_FALSE(reporter);
}

}  // namespace
}  // namespace ringway::testing
