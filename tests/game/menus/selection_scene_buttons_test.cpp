/*
 * Builds a level selection screen with two alternative groups of level buttons and checks which
 * group is shown, which levels are open and what the screen's buttons store. The style index comes
 * from the shared gameplay settings, while the unlocked count comes from the preference store.
 * Both have to be set before build(), because the screen sets itself up from them while the scene
 * starts.
 */
#include "game/menus/selection_scene_buttons.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/menus/level_selection_button.hpp"
#include "game/menus/refresh_level_no_on_start.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class SelectionSceneButtonsTest : public testing::EngineFixture {
 protected:
  // The settings instance is shared between tests and some of them change its style index, hence
  // the same call before and after each test.
  void SetUp() override { ZOLTGameplaySettings::UseResourceFolder({}); }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
  }
  /// Two style groups of `buttons` level buttons each.
  void build(int buttons) {
    loadScene("LevelSelection", [&](rw::Scene& s) {
      auto& screen = s.create("Screen").addComponent<SelectionSceneButtons>();
      for (int g = 0; g < 2; ++g) {
        rw::GameObject& group = s.create("Group" + std::to_string(g));
        for (int j = 0; j < buttons; ++j) {
          rw::GameObject& b = s.create("G" + std::to_string(g) + "L" + std::to_string(j), &group);
          b.addComponent<rw::ui::Button>();
          b.addComponent<LevelSelectionButton>().Lock = s.create("Padlock", &b).handle();
        }
        screen.LevelButtonStyleParents.push_back(group.handle());
      }
      selection = screen.handleAs<SelectionSceneButtons>();
    });
    frames(1);
  }
  rw::GameObject& level(int group, int j) {
    return *engine().findAny("G" + std::to_string(group) + "L" + std::to_string(j));
  }
  // A level counts as open only if its button accepts input and its padlock is hidden, so a change
  // to just one of the two reads as locked.
  bool open(int group, int j) {
    return level(group, j).getComponent<rw::ui::Button>()->interactable &&
           !level(group, j).findChild("Padlock")->activeSelf();
  }
  rw::Handle<SelectionSceneButtons> selection;
};

TEST_F(SelectionSceneButtonsTest, AFreshInstallOpensExactlyTheFirstLevel) {
  build(50);
  EXPECT_EQ(prefs().getInt(keys::TotalLevels), 50);
  // Nothing was stored before, so the screen itself has to write a count of 1, which opens index 0
  // and leaves 1 to 49 locked.
  EXPECT_EQ(prefs().getInt(keys::UnlockedLevelsCount), 1);
  EXPECT_TRUE(open(0, 0));
  for (int j = 1; j < 50; ++j) {
    EXPECT_FALSE(open(0, j)) << "level " << j;
  }
  EXPECT_FALSE(level(0, 1).getComponent<rw::ui::Button>()->click()) << "a locked level ignores taps";
  EXPECT_TRUE(engine().findAny("Group0")->activeSelf());
  EXPECT_FALSE(engine().findAny("Group1")->activeSelf());
}

TEST_F(SelectionSceneButtonsTest, TheConfiguredStyleGroupIsShownWithItsLevelsOpened) {
  ZOLTGameplaySettings::Instance().ButtonsTypeInLevelSelectionIndex = 1;
  // The count is one more than the last open index: 12 unlocked levels are indices 0 to 11, so 11
  // is open and 12 is not.
  prefs().setInt(keys::UnlockedLevelsCount, 12);
  build(50);
  EXPECT_FALSE(engine().findAny("Group0")->activeSelf());
  EXPECT_TRUE(engine().findAny("Group1")->activeSelf());
  EXPECT_TRUE(open(1, 11));
  EXPECT_FALSE(open(1, 12));
}

TEST_F(SelectionSceneButtonsTest, AStyleIndexWithoutAGroupAndTooFewButtonsDoNotFail) {
  // Only groups 0 and 1 exist, so index 4 matches none and group 0 is shown.
  ZOLTGameplaySettings::Instance().ButtonsTypeInLevelSelectionIndex = 4;
  build(10);
  EXPECT_TRUE(engine().findAny("Group0")->activeSelf()) << "the first group stands in";
  EXPECT_TRUE(open(0, 0));
  // The list is sized by the 50 levels and not by the 10 buttons found, so code that walks it has
  // to expect entries without a button.
  EXPECT_EQ(selection->LevelButtons.size(), 50U);
  EXPECT_GT(log().count(rw::LogLevel::Warning, "holds 10 buttons"), 0U);
}

TEST_F(SelectionSceneButtonsTest, PlayStoresThePickedLevelAndProductsReturnToTheMainMenu) {
  build(50);
  // NextButtonPressed takes no level, so the pick has to come first.
  selection->LevelDidSelected(3);
  selection->NextButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 3);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::GamePlay);
  selection->ProductsPurchaseButtonPressed();
  // The way back from the product screen leads to the main menu, even though it was opened from
  // level selection.
  EXPECT_EQ(prefs().getString(keys::ProductBackScene), scenes::MainMenu);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::ProductPurchase);
}

TEST_F(SelectionSceneButtonsTest, TheLevelLabelShowsTheStoredIndexUnchanged) {
  prefs().setInt(keys::SelectedLevel, 0);
  rw::Handle<rw::ui::Text> label;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("Label");
    label = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    o.addComponent<RefreshLevelNoOnStart>();
  });
  frames(1);
  // The index is shown without adding one, so the first level reads "Level 0".
  EXPECT_EQ(label->text, "Level 0");
}

}  // namespace
}  // namespace ringway
