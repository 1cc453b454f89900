// The task level's HUD and hints, headless, where a fault would not show in any log: the nitro
// gauge after a pick-up, the countdown's alarm, the ring counter, and the hints that hold the
// countdown and show once per install.
#include <gtest/gtest.h>

#include "engine/core/input.hpp"
#include "engine/physics/collision.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_group.hpp"
#include "game/interface/hud_countdown_alarm.hpp"
#include "game/interface/start_game.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/nitro_charge.hpp"
#include "game/tasks/rings_management.hpp"
#include "game/tasks/score_counter_two.hpp"
#include "game/tasks/task_timer.hpp"
#include "game/tasks/trip_figures.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

// Opens the task level for each test and keeps its controller. The pointer belongs to the scene
// that openLevel loaded, so a test that loads the scene again must look things up afresh.
class GameplayHudTest : public testing::MenuSceneFixture {
 protected:
  // The preference has to be written before the scene opens, since that is when a level with hints
  // differs from one without. Passing false leaves the preference as it is rather than clearing
  // it.
  void openLevel(bool hintsSeen = true) {
    if (hintsSeen) {
      prefs().setInt(keys::TutorialSeen, 1);
    }
    open(scenes::GamePlay);
    frames(6);
    ASSERT_EQ(engine().scenes().activeName(), scenes::GamePlay);
    controller = GameTasksController::Instance.get();
    ASSERT_NE(controller, nullptr);
  }
  /// Runs the start countdown out at once: the clock and the vehicle wait for it.
  void skipStartCountdown() {
    auto* countdown = component<StartGame>("CountdownPanel");
    ASSERT_NE(countdown, nullptr);
    // A value below zero counts as run out, and the two frames let the level react to it.
    countdown->timeLeft = -1.0F;
    frames(2);
  }
  GameTasksController* controller = nullptr;
};

TEST_F(GameplayHudTest, ANitroPickUpFillsTheGaugeWhichEmptiesAsTheBoostBurnsThenTheTopSpeedReturns) {
  openLevel();
  auto* gauge = component<rw::ui::Image>("/Canvas/HUD/NitroMeter/Charge");
  auto* charge = component<NitroCharge>("GameController");
  auto* kit = controller->selectedVehicle.get()->getComponent<rw::vehicle::VehicleController>();
  ASSERT_NE(gauge, nullptr);
  ASSERT_NE(charge, nullptr);
  ASSERT_NE(kit, nullptr);
  // Read before the boost, as the boost raises maxSpeed itself and this is the value that must
  // come back.
  const float ownTopSpeed = kit->maxSpeed;
  EXPECT_FALSE(active("NitroMeter"));

  controller->NitroPickUp();
  frames(2);
  EXPECT_TRUE(active("NitroMeter"));
  EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0F) << "a pick-up shows a full gauge";

  ASSERT_TRUE(click("NitroButton"));
  EXPECT_GT(kit->maxSpeed, ownTopSpeed);
  // The wide band from 0.1 to 0.9 proves that the gauge drains gradually without fixing its exact
  // rate. After 240 more frames, 300 in all, it must be exactly empty.
  frames(60);
  EXPECT_GT(gauge->fillAmount, 0.1F);
  EXPECT_LT(gauge->fillAmount, 0.9F) << "the gauge empties while the boost burns";
  frames(240);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 0.0F);
  EXPECT_FLOAT_EQ(kit->maxSpeed, ownTopSpeed) << "spent, the vehicle's own top speed returns";
  EXPECT_FALSE(click("NitroButton")) << "an empty nitro waits for the next pick-up";

  controller->NitroPickUp();
  frames(2);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0F) << "the next pick-up fills it again";
}

TEST_F(GameplayHudTest, TheCountdownTurnsRedAtTheHurryWarningAndIsCalmBefore) {
  openLevel();
  auto* alarm = component<HudCountdownAlarm>("/Canvas/HUD/Countdown");
  auto* timer = controller->TimeController.get();
  ASSERT_NE(alarm, nullptr);
  ASSERT_NE(timer, nullptr);
  const auto* countdown = component<rw::ui::Text>("TimerText");
  ASSERT_NE(countdown, nullptr);
  // The clock stands still until the start countdown is over, so without this the time set below
  // would not tick down into the warning.
  skipStartCountdown();
  EXPECT_FALSE(alarm->urgent());
  EXPECT_EQ(countdown->color, alarm->calmColour);

  // The clock counts sixtieths of a second, so 705 is 11.75 seconds left.
  timer->CurrentTime = 705.0F;  // the next ticks enter the hurry band
  frames(12);
  EXPECT_TRUE(active("HurryText"));
  EXPECT_TRUE(alarm->urgent());
  EXPECT_EQ(countdown->color, alarm->urgentColour);
  const auto* clock = component<rw::ui::Image>("TimerTextIcon");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->color, alarm->urgentColour) << "the clock icon turns red with the digits";
  // The scale swings up and down, so one reading could fall on a low point. The loop takes up to
  // 30 frames and stops at the first one above 1.02.
  bool pulsed = false;
  for (int i = 0; i < 30 && !pulsed; ++i) {
    frames(1);
    pulsed = alarm->transform().localScale.x > 1.02F;
  }
  EXPECT_TRUE(pulsed);
}

TEST_F(GameplayHudTest, RingsReadPassedOfTotalAndAPassShowsTheBurstAndTheReward) {
  openLevel();
  EXPECT_EQ(text("RingsCount"), "0 / 3");
  EXPECT_FALSE(active("RingReward"));
  // Calls the ring handler directly, so the count goes from 0 to 1 of 3 without a vehicle having
  // to drive through.
  component<RingsManagement>("/TaskLevels/TaskLevel1/Rings")->TriggeredWithCar();
  frames(2);
  EXPECT_EQ(text("RingsCount"), "1 / 3");
  EXPECT_TRUE(active("RingBurst"));
  EXPECT_TRUE(active("RingReward"));
  EXPECT_EQ(text("RingReward"), "+100");
  // The reward is a passing message, and 90 frames are enough for it to hide again.
  frames(90);
  EXPECT_FALSE(active("RingReward"));
}

TEST_F(GameplayHudTest, TheTripReadoutRollsUpToTheMetresDrivenTheKnocksAndTheCoins) {
  openLevel();
  auto* trip = component<TripFigures>("TripPanel");
  auto* counter = component<ScoreCounterTwo>("TripPanel");
  rw::GameObject* vehicle = controller->selectedVehicle.get();
  ASSERT_NE(trip, nullptr);
  ASSERT_NE(counter, nullptr);
  auto* knocks = vehicle->getComponent<VehicleKnocks>();
  ASSERT_NE(knocks, nullptr);

  const glm::vec3 from = vehicle->transform().position();
  // The distance is summed from the movement between frames, so the vehicle is moved in small
  // steps with a frame after each.
  for (int i = 1; i <= 10; ++i) {  // ten metres, a metre a frame
    vehicle->transform().setPosition(from + glm::vec3(0.0F, 0.0F, static_cast<float>(i)));
    frames(1);
  }
  // A jump of 300 metres in one frame must be left out of the sum. Counted, it would make the trip
  // read 310 instead of 10.
  vehicle->transform().setPosition(from + glm::vec3(300.0F, 0.0F, 10.0F));  // a return to the road
  frames(1);
  EXPECT_NEAR(trip->metres(), 10.0F, 0.01F);

  // Only the impact speed differs in kind here: 2 must not count and 6 must, so the limit for a
  // knock lies between them and the readout shows 1.
  rw::physics::Collision bump;
  bump.relativeVelocity = {0.0F, 0.0F, 2.0F};  // a touch, not a knock
  knocks->onCollisionEnter(bump);
  bump.relativeVelocity = {6.0F, 0.0F, 0.0F};
  knocks->onCollisionEnter(bump);
  controller->TotalScore += 100;  // a ring's coins
  // At one a frame the 100 coins need 100 frames, so 120 leave some room for the roll to finish.
  frames(120);
  EXPECT_EQ(counter->score, 10);
  EXPECT_EQ(text("TripDistance"), "10");
  EXPECT_EQ(text("TripKnocks"), "1");
  EXPECT_EQ(text("TripCoins"), "100") << "rolled up one a frame";
}

TEST_F(GameplayHudTest, HintsHoldTheCountdownUntilAnsweredAndShowOncePerInstall) {
  openLevel(false);
  auto* timer = controller->TimeController.get();
  ASSERT_NE(timer, nullptr);
  // The clock would have lost time over these frames if it ran, so the full 18000, five minutes in
  // sixtieths, shows that it is held.
  frames(120);
  EXPECT_TRUE(active("TutorialStep1"));
  EXPECT_FLOAT_EQ(timer->CurrentTime, 18000.0F) << "no time lost while a hint waits";
  for (int step = 1; step <= 5; ++step) {
    // The next hint does not have to appear at once after an answer, so each step gets 40 frames
    // before it is checked. The full path is used in the click because every step has its own
    // NextButton.
    frames(40);
    ASSERT_TRUE(active("TutorialStep" + std::to_string(step))) << step;
    EXPECT_TRUE(click("/Canvas/TutorialUI/TutorialStep" + std::to_string(step) + "/NextButton"));
  }
  frames(2);
  EXPECT_EQ(engine().findAny("TutorialUI"), nullptr);
  EXPECT_EQ(prefs().getInt(keys::TutorialSeen), 1);
  EXPECT_TRUE(active("CountdownText")) << "the 3-2-1 comes after the hints";
  frames(60);
  EXPECT_FLOAT_EQ(timer->CurrentTime, 18000.0F) << "and the clock waits for it too";
  skipStartCountdown();
  frames(60);
  // Sixty frames should take about 60 off the clock. Asking for more than 30 proves that it runs
  // without depending on the exact frame it started.
  EXPECT_LT(timer->CurrentTime, 18000.0F - 30.0F) << "the countdown runs once the hints are done";

  // Opened directly, with the preference now written by the hints themselves. The controller and
  // timer pointers date from the first load, so only a fresh lookup follows.
  open(scenes::GamePlay);
  frames(130);
  EXPECT_EQ(engine().findAny("TutorialUI"), nullptr) << "not again on a restart";
}

TEST_F(GameplayHudTest, AHintWaitsUnseenWhileTheObjectiveShowsThenReturnAnswersIt) {
  openLevel(false);
  frames(90);
  ASSERT_TRUE(active("TutorialStep1"));
  // The hint stays in the scene while the objective shows, but its group is faded to zero and its
  // button refuses the click. Closing the objective brings the same hint back, still unanswered.
  controller->initObjective();
  frames(1);
  auto* hints = component<rw::ui::UIGroup>("TutorialUI");
  ASSERT_NE(hints, nullptr);
  EXPECT_FLOAT_EQ(hints->alpha, 0.0F);
  EXPECT_FALSE(click("/Canvas/TutorialUI/TutorialStep1/NextButton")) << "only the objective answers";
  controller->CloseObjective();
  frames(1);
  EXPECT_FLOAT_EQ(hints->alpha, 1.0F);
  // Pressed only after the objective has closed, so the key reaches the hint.
  engine().input().pressKey(rw::Key::Return);  // a gamepad's A gives Return too
  frames(2);
  EXPECT_FALSE(active("TutorialStep1")) << "Return answers the hint showing";
}

}  // namespace
}  // namespace ringway
