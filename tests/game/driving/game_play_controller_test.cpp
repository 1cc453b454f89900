/*
 * Checks how a driving level is set up, reset, paid for and advanced. The controller reads the
 * selected level from the preference store, so tests store it before calling InitLevels, and
 * InitVehicle then spawns the car at that level's start. A reset uses up a chance and replaces the
 * car after timed steps, which is why frames are run between presses. ParkingController reports
 * success through its gpController link, and the prize ends up in the stored coins.
 */
#include "game/driving/game_play_controller.hpp"

#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/parking_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class DrivingLevelTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    loadScene("GamePlay", [this](rw::Scene& s) {
      auto& c = s.create("Controller").addComponent<GamePlayController>();
      for (int i = 0; i < 2; ++i) {
        rw::GameObject& objects = s.create("Level" + std::to_string(i));
        rw::GameObject& start = s.create("Start", &objects);
        start.transform().setPosition({5.0F * static_cast<float>(i), 0.0F, 3.0F});
        // Levels count from zero. Level 0 starts at x = 0 and pays 250, level 1 starts at x = 5
        // and pays 500, and both allow three resets.
        c.Levels.push_back({start.handle(), "Park it", 3, objects.handle(), 250 * (i + 1)});
      }
      // A factory and not a finished object, because a respawn needs a fresh instance. The name it
      // gives is the one cars() looks for.
      c.Vehicles.emplace_back([](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
        return scene.create("Car", parent);
      });
      c.NoOfChances = s.create("Chances").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      rw::GameObject& effect = s.create("GameOverEffect");
      effect.setActive(false);
      c.GameOverEffect = effect.handle();
      controller = c.handleAs<GamePlayController>();
      auto& parking = s.create("Parking").addComponent<ParkingController>();
      parking.gpController = controller;
      this->parking = parking.handleAs<ParkingController>();
    });
  }
  // Skips objects already marked destroyed, since they can still be in the scene's list. Without
  // that, an old car could be counted beside its replacement.
  int cars() {
    int count = 0;
    for (const auto& object : engine().scenes().active()->objects()) {
      count += object->name() == "Car" && !object->destroyed() ? 1 : 0;
    }
    return count;
  }
  rw::Handle<GamePlayController> controller;
  rw::Handle<ParkingController> parking;
};

TEST_F(DrivingLevelTest, ThreeResetsRespawnAndTheFourthDoesNothing) {
  prefs().setInt(keys::SelectedLevel, 1);
  controller->InitLevels();
  controller->InitVehicle();
  EXPECT_FALSE(controller->Levels[0].LevelObjects->activeSelf());
  EXPECT_TRUE(controller->Levels[1].LevelObjects->activeSelf());
  ASSERT_TRUE(controller->CurrentVehicle.get());
  EXPECT_EQ(controller->CurrentVehicle->transform().position(), glm::vec3(5, 0, 3));
  EXPECT_EQ(controller->NoOfChances->text, "3");
  for (const char* left : {"2", "1", "0"}) {
    // Copies the handle before the reset, because CurrentVehicle refers to the new car afterwards
    // and could not show that the old one is gone.
    const rw::ObjectHandle before = controller->CurrentVehicle;
    controller->ResetButtonPressed();
    EXPECT_EQ(controller->NoOfChances->text, left);
    frames(65);  // 0.5 s effect, 0.5 s respawn
    EXPECT_FALSE(before.get()) << "the old instance is destroyed";
    EXPECT_TRUE(controller->CurrentVehicle.get());
    EXPECT_EQ(cars(), 1);
  }
  // With the count at 0, the press must not even schedule the effect; the check comes before any
  // frame could run it.
  controller->ResetButtonPressed();
  EXPECT_FALSE(controller->isInvoking("_GameOverEffect"));
  // About 3.3 s at 60 frames a second, enough for the delayed clearing of isGameOver.
  frames(200);
  EXPECT_FALSE(controller->isGameOver) << "cleared 3 s after the last respawn";
}

TEST_F(DrivingLevelTest, ParkingPaysThePrizeOfTheLevel) {
  prefs().setInt(keys::TotalCoins, 100);
  // No level is stored, so the selection reads as level 0 and its prize makes 100 + 250 = 350.
  controller->InitLevels();
  parking->LevelDone();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 350);
  EXPECT_TRUE(log().containsSinceMark("Level is Complete"));
}

TEST_F(DrivingLevelTest, NextLevelAndModeCountersAdvanceOnlyFromTheEdge) {
  // 18 advances to 19, and a second press stays there, so 19 is the last index the button reaches.
  prefs().setInt(keys::SelectedLevel, 18);
  controller->NextLevelButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 19);
  controller->NextLevelButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 19);

  // Three levels are open, which are indexes 0 to 2. Completing index 1 is a replay and changes
  // nothing; completing index 2, the newest, opens a fourth, which the total of five still allows.
  prefs().setInt(keys::TotalTimeModeLevels, 5);
  prefs().setInt(keys::UnlockedTMLevelsCount, 3);
  prefs().setInt(keys::SelectedLevel, 1);
  controller->TimeModeLevelComplete();
  EXPECT_EQ(prefs().getInt(keys::UnlockedTMLevelsCount), 3);
  prefs().setInt(keys::SelectedLevel, 2);
  controller->TimeModeLevelComplete();
  EXPECT_EQ(prefs().getInt(keys::UnlockedTMLevelsCount), 4);
}

TEST_F(DrivingLevelTest, ALevelOutsideTheListIsLoggedAndSpawnsNothing) {
  prefs().setInt(keys::SelectedLevel, 9);
  controller->InitLevels();
  controller->InitVehicle();
  EXPECT_FALSE(controller->CurrentVehicle.get());
  EXPECT_TRUE(log().containsSinceMark("Driving level 9 is not one of the 2 levels"));
  // With no vehicle spawned and no valid level, a reset must do nothing and a finished parking
  // must pay nothing, instead of indexing past the list.
  controller->ResetButtonPressed();
  parking->LevelDone();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
}

}  // namespace
}  // namespace ringway
