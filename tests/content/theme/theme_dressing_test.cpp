#include "content/theme_dressing.hpp"

#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "game/menus/ui_color_apply.hpp"
#include "game/menus/ui_color_picker.hpp"
#include "game/menus/ui_color_themes.hpp"
#include "game/rewards/daily_rewards_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway::testing {
namespace {

/// The menu scenes as the game registers them, theme included.
class ThemeDressingTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    content::registerGame(engine());
  }
  /// Shuts the game down (the engine unloads its scenes and flushes the store as it goes) and
  /// starts it again over the same store, as a player quitting would.
  void restart() {
    prefs().flush();
    engine_.reset();
    prefs_ = std::make_unique<rw::PreferenceStore>(dir_.path() / "prefs.sqlite", storeLog_);
    engine_ = std::make_unique<rw::Engine>(platform_, *prefs_, 1);
    MenuSceneFixture::SetUp();
    content::registerGame(engine());
  }
  glm::vec4 stored(std::string_view color) {
    return {prefs().getFloat(keys::themeColor(color, 'R')), prefs().getFloat(keys::themeColor(color, 'G')),
            prefs().getFloat(keys::themeColor(color, 'B')), prefs().getFloat(keys::themeColor(color, 'A'))};
  }
  static const UI_ColorBlock& theme(int index) {
    return interfaceThemes()[static_cast<std::size_t>(index)].colors;
  }
  /// What a player sees of the theme: a button's face, a panel's picture and the settings title.
  void expectShown(const UI_ColorBlock& colors) {
    auto* settings = component<rw::ui::Button>("SettingsButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->colors.normalColor, colors.MainColor);
    EXPECT_EQ(settings->colors.pressedColor, colors.SecondaryColor);
    EXPECT_EQ(settings->gameObject().getComponent<rw::ui::Image>()->sprite, "ui/theme/button");
    auto* panel = component<rw::ui::Image>("SettingsDialogFrame");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sprite, "ui/theme/menu_panel");
    EXPECT_EQ(panel->color, colors.MainColor);
    EXPECT_EQ(component<rw::ui::Text>("SettingsTitle")->color, colors.TextColor);
  }
};

TEST_F(ThemeDressingTest, AFreshStoreShowsTheDefaultThemeFromTheFirstFrame) {
  ASSERT_FALSE(prefs().hasKey(keys::themeColor(keys::MainColor, 'A')));
  engine().scenes().load("MainMenu");
  frames(1);
  // Never the unwritten keys' transparent black, not even on the first frame.
  EXPECT_EQ(stored(keys::MainColor), theme(0).MainColor);
  EXPECT_EQ(stored(keys::TextColor), theme(0).TextColor);
  expectShown(theme(0));
}

TEST_F(ThemeDressingTest, APickedThemeReachesEveryWidgetAndHoldsAfterARestart) {
  open("MainMenu");
  auto* forest = component<rw::ui::Toggle>("ThemeForest");
  ASSERT_NE(forest, nullptr);
  forest->setIsOn(true);
  frames(2);
  EXPECT_EQ(prefs().getInt(keys::InterfaceTheme), 2);
  expectShown(theme(2));
  // Exclusive: the default's toggle went off.
  EXPECT_FALSE(component<rw::ui::Toggle>("ThemeNight")->isOn());

  restart();
  open("MainMenu");
  expectShown(theme(2));
  ASSERT_TRUE(click("SettingsButton"));
  EXPECT_TRUE(component<rw::ui::Toggle>("ThemeForest")->isOn());
  EXPECT_FALSE(component<rw::ui::Toggle>("ThemeNight")->isOn());
}

TEST_F(ThemeDressingTest, DialogsMadeAfterTheBuildAreDressedToo) {
  open("MainMenu");
  // The daily reward dialog is made from its template after the scene starts (a fresh install
  // has a reward to claim).
  for (int i = 0; i < 300 && engine().findAny("DailyRewardFrame") == nullptr; ++i) {
    frames(1);
  }
  auto* frame = component<rw::ui::Image>("DailyRewardFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->color, theme(0).MainColor);
  // A theme picked while the dialog is open reaches it on the next frame.
  component<UI_ColorPicker>("ThemeChoice")->Pick(1);
  frames(1);
  EXPECT_EQ(frame->sprite, "ui/theme/menu_panel");
  EXPECT_EQ(frame->color, theme(1).MainColor);
  EXPECT_EQ(component<rw::ui::Button>("DailyRewardCloseButton")->colors.normalColor, theme(1).MainColor);
  // The main action keeps its own colour.
  EXPECT_EQ(component<rw::ui::Image>("ClaimButton")->sprite, "ui/button_action");

  // Closed and made again (as many objects gone as made): the new one is dressed as well.
  rw::GameObject* dialog = object("DailyRewardDialogue");
  ASSERT_NE(dialog, nullptr);
  engine().destroyImmediate(*dialog);
  auto* handler = engine().findComponent<DailyRewardsHandler>();
  ASSERT_NE(handler, nullptr);
  engine().instantiate(handler->DailyRewardDialogueTemplate);
  frames(1);
  frame = component<rw::ui::Image>("DailyRewardFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->sprite, "ui/theme/menu_panel");
  EXPECT_EQ(frame->color, theme(1).MainColor);
}

TEST_F(ThemeDressingTest, ThemesOutsideTheListAreRefusedWithALogLine) {
  prefs().setInt(keys::InterfaceTheme, 9);
  open("MainMenu");
  expectShown(theme(0));
  ASSERT_TRUE(click("SettingsButton"));
  EXPECT_TRUE(component<rw::ui::Toggle>("ThemeNight")->isOn());
  bool warned = false;
  for (const rw::LogLine& line : log().lines()) {
    warned = warned || line.text.find("stored interface theme 9") != std::string::npos;
  }
  EXPECT_TRUE(warned);
  // A pick outside the list changes nothing.
  component<UI_ColorPicker>("ThemeChoice")->Pick(4);
  frames(1);
  EXPECT_EQ(prefs().getInt(keys::InterfaceTheme), 9);
  expectShown(theme(0));
}

}  // namespace
}  // namespace ringway::testing
