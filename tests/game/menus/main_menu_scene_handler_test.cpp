/*
 * Exercises the main menu's handler: three buttons that pick a control scheme, a sound button, two
 * coin texts and the level buttons. Scheme, mute flag and balance live in the preference store, so
 * a test either sets a key before building the scene or presses a button and reads the key back.
 * The audio fixture supplies the listener volume that the mute test watches.
 */
#include "game/menus/main_menu_scene_handler.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/engine/audio/audio_fixture.hpp"
#include "vehicle/control_settings.hpp"

namespace ringway {
namespace {

class MainMenuSceneHandlerTest : public testing::AudioFixture {
 protected:
  void build() {
    loadScene("Menu", [this](rw::Scene& s) {
      auto& h = s.create("Handler").addComponent<MainMenuSceneHandler>();
      // The order gives the indices stored under keys::Controls: 0 for touch, 1 for the wheel and
      // 2 for tilt.
      for (const char* name : {"Touch", "Wheel", "Tilt"}) {
        rw::GameObject& button = s.create(name);
        // The highlight has to be the button's first child, because highlighted() looks at the
        // front of the child list.
        s.create("Highlight", &button);
        h.controls.push_back(button.handle());
      }
      h.Sound = s.create("SoundButton").addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
      h.SoundOn = "on";
      h.SoundOff = "off";
      h.TotalCoinsText = s.create("Coins").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      h.TotalCoinsTextInLS = s.create("CoinsLS").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      handler = h.handleAs<MainMenuSceneHandler>();
    });
    frames(1);
  }
  bool highlighted(std::size_t i) { return handler->controls[i]->children().front()->activeSelf(); }

  rw::Handle<MainMenuSceneHandler> handler;
};

TEST_F(MainMenuSceneHandlerTest, EachSchemeButtonSetsTheKitAndMovesTheHighlight) {
  struct Case {
    void (MainMenuSceneHandler::*press)();
    bool accelerometer;
    bool wheel;
    rw::vehicle::MobileControlType type;
    int scheme;
  };
  // The presses go from scheme 2 to 1 to 0, so each one changes the stored scheme, and the touch
  // case cannot pass just because 0 was there from the start.
  const Case cases[] = {
      {&MainMenuSceneHandler::AccelerometerControls, true, false, rw::vehicle::MobileControlType::Gyro, 2},
      {&MainMenuSceneHandler::SteeringControls, false, true, rw::vehicle::MobileControlType::SteeringWheel,
       1},
      {&MainMenuSceneHandler::UI_Controls, false, false, rw::vehicle::MobileControlType::TouchScreen, 0},
  };
  build();
  EXPECT_TRUE(highlighted(0)) << "a fresh install highlights the touch buttons";
  for (const Case& c : cases) {
    ((*handler).*c.press)();
    // A new object is built on the test's preferences after each press, so nothing held by an
    // earlier one can satisfy the checks.
    rw::vehicle::ControlSettings kit(prefs(), log());
    EXPECT_EQ(kit.useAccelerometer(), c.accelerometer);
    EXPECT_EQ(kit.useSteeringWheel(), c.wheel);
    EXPECT_EQ(kit.mobileControlType(), c.type);
    EXPECT_EQ(prefs().getInt(keys::Controls), c.scheme);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(highlighted(i), static_cast<int>(i) == c.scheme);
    }
  }
}

TEST_F(MainMenuSceneHandlerTest, AStoredSchemeIsHighlightedWithoutTouchingTheKit) {
  prefs().setInt(keys::Controls, 1);
  build();
  EXPECT_TRUE(highlighted(1));
  EXPECT_FALSE(highlighted(0));
  // The absent key shows that building the menu with a stored scheme writes no control type.
  EXPECT_FALSE(prefs().hasKey(rw::vehicle::settings_keys::ControlType));
}

TEST_F(MainMenuSceneHandlerTest, AMutedGameIsSilentFromTheStartAndTheButtonFlipsIt) {
  // The flag counts as "off": 1 means muted with volume 0, and 0 means full volume.
  prefs().setInt(keys::SoundOFF, 1);
  build();
  EXPECT_EQ(audio().listenerVolume(), 0.0F);
  EXPECT_EQ(handler->Sound->sprite, "off");
  handler->SoundSettings();
  EXPECT_EQ(prefs().getInt(keys::SoundOFF), 0);
  EXPECT_EQ(audio().listenerVolume(), 1.0F);
  EXPECT_EQ(handler->Sound->sprite, "on");
  handler->SoundSettings();
  EXPECT_EQ(prefs().getInt(keys::SoundOFF), 1);
  EXPECT_EQ(audio().listenerVolume(), 0.0F);
}

TEST_F(MainMenuSceneHandlerTest, CoinTextsFollowTheBalanceEveryFrame) {
  build();
  prefs().setInt(keys::TotalCoins, 4321);
  frames(1);
  EXPECT_EQ(handler->TotalCoinsText->text, "4321");
  EXPECT_EQ(handler->TotalCoinsTextInLS->text, "4321");
}

TEST_F(MainMenuSceneHandlerTest, AMainMenuLevelButtonOnlyRecordsItsNumberAndStartsPlay) {
  build();
  handler->SelectLevel(7);
  // The number goes to SelectedState as it is, while SelectedLevel still reads 0.
  EXPECT_EQ(prefs().getInt(keys::SelectedState), 7);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 0);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::GamePlay);
}

}  // namespace
}  // namespace ringway
