/*
 * Opens the level selection with chosen preferences, presses its buttons and reads back what
 * shows, what is stored and which scene follows. Preferences carry the state between the steps: a
 * coin balance set before `open` is spent while the screen comes up, one set later waits for a
 * purchase. The Back key goes straight to the menu, while the buttons leave through the loading
 * scene.
 */
#include <gtest/gtest.h>

#include "game/menu_kit/lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

class LevelSelectionSceneTest : public testing::MenuSceneFixture {};

TEST_F(LevelSelectionSceneTest, FiftyLevelsInTheConfiguredStyleWithTheFirstOpen) {
  open("LevelSelection");
  for (const auto& line : log().lines()) {
    EXPECT_NE(line.level, rw::LogLevel::Error) << line.text;
  }
  EXPECT_FALSE(active("SimpleLevelButtons"));
  EXPECT_TRUE(active("ScrollableLevelButtons")) << "the shipped settings choose style 1";
  // Both button sets are built whichever style is chosen; the style only decides which of them is
  // active.
  EXPECT_EQ(object("SimpleLevelButtons")->children().size(), 50U);
  EXPECT_EQ(object("ScrollableLevelButtons")->children().size(), 50U);
  // The full path is needed because level buttons have a child of the same name, `Padlock`.
  EXPECT_FALSE(active("/Canvas/LevelSelectionScreen/ScrollableLevelButtons/ScrollLevel1/Padlock"));
  EXPECT_TRUE(active("/Canvas/LevelSelectionScreen/ScrollableLevelButtons/ScrollLevel2/Padlock"));
  EXPECT_FALSE(click("ScrollLevel2"));
  EXPECT_TRUE(click("ScrollLevel1"));
  EXPECT_EQ(text("ChosenLevelText"), "Level 1");
  click("LSPlayButton");
  // Stored from zero: the button captioned "Level 1" gives 0.
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 0);
  EXPECT_TRUE(reach(scenes::GamePlay, 10.0F));
}

TEST_F(LevelSelectionSceneTest, ModeCardsUnlockFromTheBalanceAndSellTheRest) {
  // Opening takes 3000 for the first card and leaves 7000, which does not reach the 8000 of the
  // second, so that one stays locked.
  prefs().setInt(keys::TotalCoins, 10000);
  open("LevelSelection");
  EXPECT_FALSE(component<LockController>("ModeCard1")->islocked);
  EXPECT_TRUE(component<LockController>("ModeCard2")->islocked);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 7000);
  click("ModeCard2");
  click("ModeBuyButton");
  EXPECT_TRUE(active("ModeNotCoinsDialog"));
  click("ModeOk");
  // Exactly the price: a balance equal to the cost is enough, and the purchase brings it to 0.
  prefs().setInt(keys::TotalCoins, 8000);
  click("ModeBuyButton");
  ASSERT_TRUE(active("ModePurchaseDialog"));
  click("ModeYes");
  EXPECT_FALSE(component<LockController>("ModeCard2")->islocked);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  click("ModeCard2");
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 2);
}

TEST_F(LevelSelectionSceneTest, TheBackKeyLoadsTheMenuDirectlyAndKeepsAPausedTimeScale) {
  open("LevelSelection");
  // A value other than 1 shows whether leaving touches the time scale. This way out must not,
  // unlike the reload key, which sets it back to 1.
  engine().setTimeScale(0.01F);
  engine().input().tapKey(rw::Key::Escape);
  frames(2);
  EXPECT_EQ(engine().scenes().activeName(), scenes::MainMenu) << "without the loading scene";
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);
  EXPECT_TRUE(log().containsSinceMark("selectionscene Back 2"));
}

TEST_F(LevelSelectionSceneTest, BackAndProductButtonsLeaveThroughTheLoadingScene) {
  open("LevelSelection");
  click("LSProductsButton");
  // Back from the products leads to the main menu, even though they were opened from the level
  // selection.
  EXPECT_EQ(prefs().getString(keys::ProductBackScene), scenes::MainMenu);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::ProductPurchase);
  EXPECT_EQ(engine().scenes().activeName(), scenes::Loading);
  ASSERT_TRUE(reach(scenes::ProductPurchase));
  // Returns by a direct load, since the product screen's own way back is the main menu.
  ZOLTApplication::LoadLevel(engine(), scenes::LevelSelection);
  ASSERT_TRUE(reach(scenes::LevelSelection));
  click("LSBackButton");
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::MainMenu);
  EXPECT_TRUE(reach(scenes::MainMenu));
}

}  // namespace
}  // namespace ringway
