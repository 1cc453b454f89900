/*
 * Runs a whole task level in a headless engine: build() wires the controller, its countdown and
 * two ring chains together, and the tests then drive them through direct calls and stepped frames.
 * Ring passes and completion raise the controller's coin total, which reaches the preferences on
 * the next frame, so the coin checks step a frame before they read the store. Preferences that
 * pick the level, the vehicle or the opening coins have to be set before build(), because loading
 * the scene already runs the frame in which the controller reads them.
 */
#include "game/tasks/game_tasks_controller.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/rings_management.hpp"
#include "game/tasks/task_timer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

/// A task level with two layouts of `ringCount` rings each and two vehicles.
class TaskLevelTest : public testing::EngineFixture {
 protected:
  // Does all the wiring inside the scene's build step, so that the controller's lists and
  // references are filled before it starts. Having two layouts and two vehicles lets a test tell
  // the chosen entry from the one left hidden.
  void build(int ringCount = 3) {
    loadScene("GamePlay", [this, ringCount](rw::Scene& scene) {
      rw::GameObject& object = scene.create("Controller");
      auto& c = object.addComponent<GameTasksController>();
      controller = c.handleAs<GameTasksController>();
      auto text = [&](const char* name) {
        return scene.create(name).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      };
      c.TotalScoreText = text("Coins");
      c.TotalRingsText = text("TotalRings");
      c.CurrentRingText = text("CurrentRing");
      c.ObjectiveText = text("ObjectiveText");
      // These are switched off as soon as they are made, yet findAny below still returns them, so
      // it reaches inactive objects too. Its result is dereferenced at once, so the names looked
      // up must match this list.
      for (const char* name : {"Objective", "TimeUp", "Failed", "NosMeter", "BlackOut"}) {
        scene.create(name).setActive(false);
      }
      c.ObjectiveScreen = scene.findAny("Objective")->handle();
      c.timeUpScreen = scene.findAny("TimeUp")->handle();
      c.GameFailedScreen = scene.findAny("Failed")->handle();
      c.NOS_Meter = scene.findAny("NosMeter")->handle();
      rw::GameObject& nos = scene.create("NosButton");
      nos.addComponent<rw::ui::Button>().interactable = false;
      c.NOS_Btn = nos.handle();
      auto& timer = scene.create("Timer").addComponent<TaskTimer>();
      // The timer and the controller refer to each other, which is why the controller's handle is
      // taken before the timer is created.
      timer.gController = controller;
      c.TimeController = timer.handleAs<TaskTimer>();
      for (int level = 0; level < 2; ++level) {
        rw::GameObject& layout = scene.create("Layout" + std::to_string(level));
        rw::GameObject& start = scene.create("Start", &layout);
        // Level 0 starts at x = 0 and level 1 at x = 10, so a vehicle's position shows which
        // layout placed it.
        start.transform().setPosition({10.0F * static_cast<float>(level), 0.0F, 5.0F});
        rw::GameObject& sparkles = scene.create("Sparkles", &layout);
        sparkles.setActive(false);
        rw::GameObject& rings = scene.create("Rings", &layout);
        for (int r = 0; r < ringCount; ++r) {
          scene.create("Ring" + std::to_string(r), &rings);
        }
        auto& chain = rings.addComponent<RingsManagement>();
        rw::GameObject& destination = scene.create("Destination", &layout);
        chain.destinationPoint = destination.handle();
        // Both chains share the one BlackOut object, while each has its own destination.
        chain.BlackOut = scene.findAny("BlackOut")->handle();
        c.levelsInfo.push_back({start.handle(), layout.handle(), sparkles.handle()});
        if (level == 0) {
          rings0 = chain.handleAs<RingsManagement>();
        } else {
          rings1 = chain.handleAs<RingsManagement>();
        }
      }
      for (int v = 0; v < 2; ++v) {
        rw::GameObject& vehicle = scene.create("Vehicle" + std::to_string(v));
        vehicle.setActive(false);
        c.vehicles.push_back(vehicle.handle());
      }
    });
  }
  rw::Handle<GameTasksController> controller;
  rw::Handle<RingsManagement> rings0;
  rw::Handle<RingsManagement> rings1;
};

TEST_F(TaskLevelTest, StartShowsTheChosenLayoutPlacesTheVehicleAndStartsTheCountdown) {
  // Entry 1 is chosen in both lists, so a start that ignored the preferences and took entry 0
  // would fail the checks below.
  prefs().setInt(keys::SelectedLevel, 1);
  prefs().setInt(keys::SelectedVehicleNum, 1);
  prefs().setInt(keys::TotalCoins, 250);
  build();
  EXPECT_EQ(GameTasksController::Instance.get(), controller.get());
  EXPECT_FALSE(controller->levelsInfo[0].levelObject->activeSelf());
  EXPECT_TRUE(controller->levelsInfo[1].levelObject->activeSelf());
  EXPECT_FALSE(controller->vehicles[0]->activeSelf());
  ASSERT_TRUE(controller->vehicles[1]->activeSelf());
  EXPECT_EQ(controller->vehicles[1]->transform().position(), glm::vec3(10.0F, 0.0F, 5.0F));
  EXPECT_TRUE(controller->TimeController->isRunning);
  // The countdown loses 7 units every 7/60 s, or 60 a second, so 18000 units last 300 s. The
  // single load frame is shorter than one tick, so nothing has been taken off yet.
  EXPECT_EQ(controller->TimeController->CurrentTime, 18000.0F);
  EXPECT_EQ(controller->TotalScoreText->text, "250");
  EXPECT_EQ(controller->TotalRingsText->text, "/  3");
  EXPECT_EQ(controller->CurrentRingText->text, "0");
}

TEST_F(TaskLevelTest, RingsPayAndTheDestinationFollowsTheLastRing) {
  build();
  RingsManagement& rings = *rings0;
  EXPECT_FALSE(rings.destinationPoint->activeSelf()) << "hidden at start";
  EXPECT_TRUE(rings.ringsArray[0]->activeSelf());
  EXPECT_FALSE(rings.ringsArray[1]->activeSelf());
  // Each pass pays 100, so three passes from an empty store give 300. The last one brings up the
  // destination and turns objectToPoint to it, as no ring is left.
  for (int i = 0; i < 3; ++i) {
    rings.TriggeredWithCar();
  }
  EXPECT_TRUE(rings.destinationPoint->activeSelf());
  EXPECT_EQ(rings.objectToPoint.get(), rings.destinationPoint.get());
  EXPECT_EQ(controller->CurrentRingText->text, "3");
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 300) << "written back every frame";
  // A further pass with the destination already up must log and pay nothing: the total stays at
  // 300 instead of reaching 400.
  rings.TriggeredWithCar();
  EXPECT_TRUE(log().containsSinceMark("while the destination shows"));
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 300);
}

// A card gift or a rewarded video adds to "TotalCoins" while the level runs; the level's own
// total must take that in rather than write its older figure over it on the next frame.
TEST_F(TaskLevelTest, CoinsAddedElsewhereDuringTheLevelAreKept) {
  prefs().setInt(keys::TotalCoins, 1500);
  build();
  prefs().setInt(keys::TotalCoins, 1700);
  // The second frame matters: it shows that the controller does not put 1500 back after taking in
  // the extra 200. The next 100 then builds on 1700 and gives 1800.
  frames(2);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 1700);
  controller->IncreamentScore(100);
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 1800);
  EXPECT_EQ(controller->TotalScoreText->text, "1800");
}

TEST_F(TaskLevelTest, ScoreHoldsAtTheLimitInsteadOfWrapping) {
  prefs().setInt(keys::TotalCoins, std::numeric_limits<int>::max() - 150);
  build();
  // The first 100 leaves the total 50 below the limit. The second would pass it and the completion
  // bonus even more so, and signed overflow is undefined in C++, so both must stop at the maximum.
  controller->IncreamentScore(100);
  controller->IncreamentScore(100);
  controller->GameComplete();
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), std::numeric_limits<int>::max());
}

TEST_F(TaskLevelTest, OneRingChainShowsTheDestinationOnTheFirstPass) {
  // With one ring the first pass is also the last, so the destination has to appear without a next
  // ring being shown first.
  build(1);
  rings0->TriggeredWithCar();
  EXPECT_TRUE(rings0->destinationPoint->activeSelf());
  EXPECT_EQ(controller->CurrentRingText->text, "1");
  EXPECT_EQ(controller->TotalRingsText->text, "/  1");
}

TEST_F(TaskLevelTest, CompletionPaysFiveHundredAndLaterFailureOnlyLogs) {
  build();
  controller->GameComplete();
  EXPECT_TRUE(controller->isGameOver);
  EXPECT_TRUE(controller->levelsInfo[0].Sparkles->activeSelf());
  // The level is already over, so this call must not schedule the failure screen beside the
  // pending completion. The coins still show the 500 from completing.
  controller->GameFailed();
  EXPECT_TRUE(log().containsSinceMark(">>>>>>>"));
  EXPECT_FALSE(controller->isInvoking("GameFailedNow"));
  EXPECT_TRUE(controller->isInvoking("GameCompleteNow"));
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 500);
}

TEST_F(TaskLevelTest, FailureShowsTheScreenThreeSecondsLaterAndVibrates) {
  build();
  controller->GameFailed();
  EXPECT_EQ(platform().vibrations(), 1);
  // 170 frames are 2.83 s, just short of the delay; the 12 after them make 182 frames, or 3.03 s,
  // just past it.
  frames(170);
  EXPECT_FALSE(controller->GameFailedScreen->activeSelf());
  frames(12);
  EXPECT_TRUE(controller->GameFailedScreen->activeSelf());
}

TEST_F(TaskLevelTest, ObjectivePanelAndNitroControls) {
  build();
  controller->showObjective("Pass every ring");
  EXPECT_TRUE(controller->ObjectiveScreen->activeSelf());
  EXPECT_EQ(controller->ObjectiveText->text, "Pass every ring");
  controller->showInfo();  // already showing: nothing changes
  // At half speed ten seconds of game time take twenty real ones, hence 1200 frames and two to
  // spare. Closing the panel also sets the time scale back to 1.
  engine().setTimeScale(0.5F);
  frames(60 * 10 * 2 + 2);
  EXPECT_FALSE(controller->ObjectiveScreen->activeSelf());
  EXPECT_EQ(engine().timeScale(), 1.0F);

  controller->NitroPickUp();
  EXPECT_TRUE(controller->NOS_Btn->getComponent<rw::ui::Button>()->interactable);
  EXPECT_TRUE(controller->NOS_Meter->activeSelf());
  EXPECT_TRUE(log().containsSinceMark("NOS Enabled"));
  // A second pickup after closing brings back the meter but not the button, so the two are not
  // shown as a pair.
  controller->CloseNitro();
  controller->NitroPickUp();
  EXPECT_FALSE(controller->NOS_Btn->activeSelf()) << "the button stays hidden after CloseNitro";
  EXPECT_TRUE(controller->NOS_Meter->activeSelf());
}

TEST_F(TaskLevelTest, ALevelNumberOutsideTheListIsLoggedAndHarmless) {
  // The list holds levels 0 and 1, so 7 selects nothing and selectedLevelInfo stays empty.
  // Completing must then cope without a selected level and still mark the game as over.
  prefs().setInt(keys::SelectedLevel, 7);
  build();
  EXPECT_FALSE(controller->selectedLevelInfo);
  EXPECT_TRUE(log().containsSinceMark("Task level 7 is not one of the 2 levels"));
  controller->GameComplete();
  EXPECT_TRUE(controller->isGameOver);
}

}  // namespace
}  // namespace ringway
