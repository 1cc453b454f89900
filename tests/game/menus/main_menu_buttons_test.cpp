/*
 * Starts the main menu repeatedly to see on which starts the rate-us panel appears, then presses
 * menu buttons to see which scene names they store. The start counter is a static of
 * ZOLTApplication and outlives each loaded scene, so the fixture zeroes it before and after a
 * test.
 */
#include "game/menus/main_menu_buttons.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class MainMenuButtonsTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ZOLTApplication::MainMenuDisplayCount = 0; }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTApplication::MainMenuDisplayCount = 0;
  }
  /// One start of the main menu; the rate-us panel is found by its name.
  bool startShowsRateUs() {
    bool shown = false;
    loadScene("Menu", [](rw::Scene& s) {
      // The panel begins hidden on each load, so finding it active a frame later means that this
      // start showed it.
      s.create("RateUsDialogue").setActive(false);
      s.create("Buttons").addComponent<MainMenuButtons>();
    });
    frames(1);
    shown = engine().findAny("RateUsDialogue")->activeSelf();
    return shown;
  }
};

TEST_F(MainMenuButtonsTest, RateUsOnTheSecondFourthAndSeventhStartOfARun) {
  std::vector<int> shownOn;
  for (int start = 1; start <= 10; ++start) {
    if (startShowsRateUs()) {
      shownOn.push_back(start);
    }
  }
  EXPECT_EQ(shownOn, (std::vector<int>{2, 4, 7, 10}));
  EXPECT_EQ(ZOLTApplication::MainMenuDisplayCount, 10);
}

TEST_F(MainMenuButtonsTest, TheProductScreenReturnsToTheMainMenu) {
  rw::Handle<MainMenuButtons> buttons;
  loadScene("Menu", [&](rw::Scene& s) {
    buttons = s.create("B").addComponent<MainMenuButtons>().handleAs<MainMenuButtons>();
  });
  buttons->ProductsPurchaseButtonPressed();
  // The product button stores two names, the scene to open and the one to come back to. Pressing
  // Start afterwards replaces the scene to open.
  EXPECT_EQ(prefs().getString(keys::ProductBackScene), scenes::MainMenu);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::ProductPurchase);
  buttons->StartButtonPressed();
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::LevelSelection);
}

}  // namespace
}  // namespace ringway
