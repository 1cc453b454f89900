/*
 * Checks small components that dress the player's vehicle, react to the level-complete screen or
 * request a speed boost. The vehicle settings read the garage choices from the preference store
 * when the level starts, so keys are stored before the scene loads. The screen parts act when
 * their object becomes active, so they are attached to a screen that is hidden while the scene is
 * built and shown later.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/driving/level_complete_screen_parts.hpp"
#include "game/driving/player_vehicle_settings.hpp"
#include "game/driving/vehicle_value_changer.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class VehiclePresentationTest : public testing::EngineFixture {};

TEST_F(VehiclePresentationTest, GarageChoicesDressTheModelAndMissingKeysGiveTheFirstEntries) {
  prefs().setInt(keys::SelectedVehicle, 2);
  // The key belongs to vehicle 2, and the value 1 picks the second pattern, counting from zero.
  prefs().setInt(keys::pattern(2), 1);
  prefs().setString(keys::CompanyName, "Acme Haulage");
  rw::Handle<PlayerVehicleSettings> settings;
  loadScene("Level", [&](rw::Scene& s) {
    rw::GameObject& car = s.create("Car");
    auto& p = car.addComponent<PlayerVehicleSettings>();
    for (int i = 0; i < 2; ++i) {
      rw::GameObject& pattern = s.create("Pattern" + std::to_string(i), &car);
      // Patterns and lights start hidden, so the ones found active were switched on by the
      // settings component.
      pattern.setActive(false);
      p.Patterns.push_back(pattern.handle());
      rw::GameObject& light = s.create("Light" + std::to_string(i), &car);
      light.setActive(false);
      p.PoliceLights.push_back(light.handle());
    }
    p.CompanyName.push_back(s.create("Door", &car).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>());
    p.NumberPlate.push_back(s.create("Plate", &car).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>());
    settings = p.handleAs<PlayerVehicleSettings>();
  });
  EXPECT_FALSE(settings->Patterns[0]->activeSelf());
  EXPECT_TRUE(settings->Patterns[1]->activeSelf());
  EXPECT_TRUE(settings->PoliceLights[0]->activeSelf()) << "no Seat2 key: light set 0";
  EXPECT_EQ(settings->CompanyName[0]->text, "Acme Haulage");
  // An unset text key gives an empty plate, whereas an unset number key picks entry 0.
  EXPECT_EQ(settings->NumberPlate[0]->text, "") << "no number plate stored";
}

TEST_F(VehiclePresentationTest, LevelCompleteScreenPartsActWhenTheScreenShows) {
  // Picks the character at index 1 of the three, so the one at index 0 has to be hidden.
  prefs().setInt(keys::SelectedVehicleNum, 1);
  rw::ObjectHandle screen;
  std::vector<rw::ObjectHandle> characters;
  rw::ObjectHandle hud;
  rw::ObjectHandle timer;
  loadScene("Level", [&](rw::Scene& s) {
    hud = s.create("HUD").handle();
    timer = s.create("Timer").handle();
    rw::GameObject& complete = s.create("GameCompleteScreen");
    for (int i = 0; i < 3; ++i) {
      characters.push_back(s.create("Character" + std::to_string(i)).handle());
    }
    complete.addComponent<characterDanceOnCompletion>().characters = characters;
    complete.addComponent<disableUiOnComplete>().ui = {hud};
    complete.addComponent<disableTimer>().go = {timer};
    complete.addComponent<stoptime>();
    // Hidden after its parts are attached but still within the scene build, so showing it later is
    // what sets them off.
    complete.setActive(false);
    screen = complete.handle();
  });
  // Game time is already stopped when the screen appears, so the parts must do their work without
  // waiting on it.
  engine().setTimeScale(0.0F);
  screen->setActive(true);
  frames(1);
  EXPECT_FALSE(characters[0]->activeSelf());
  EXPECT_TRUE(characters[1]->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(timer->activeSelf());
  EXPECT_FLOAT_EQ(engine().timeScale(), 1e-5F) << "the last to set the time scale wins";
  // Hiding the screen brings the timer back, so disableTimer undoes its change when it is
  // disabled.
  screen->setActive(false);
  EXPECT_TRUE(timer->activeSelf());
}

// The scene holds no task controller, so the boost has no running level to act on and must get no
// further than its log line.
TEST_F(VehiclePresentationTest, NitroWithoutARunningLevelOnlyLogs) {
  rw::Handle<VehicleValueChanger> nitro;
  loadScene("Level", [&](rw::Scene& s) {
    nitro = s.create("Nitro").addComponent<VehicleValueChanger>().handleAs<VehicleValueChanger>();
  });
  nitro->SpeedUPVehicle();
  EXPECT_TRUE(log().containsSinceMark("In SpeedUPVehicle !!!"));
}

}  // namespace
}  // namespace ringway
