// What the menu screens show where a player looks: every day of the reward cycle inside the
// dialog's visible row, at the screen shapes the game is played on; the garage's vehicle names and
// paint swatches; the level selection's header and the stars of finished levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

/// A menu scene whose objects can be located on the screen as the painter lays them out.
class ScreenFixture : public testing::MenuSceneFixture {
 protected:
  // Finds the object through the fixture's lookup, so a missing name records a test failure and
  // yields a default rectangle instead of dereferencing null.
  rw::ui::Rect rectOf(const std::string& name) {
    const rw::GameObject* found = object(name);
    return found != nullptr ? rw::ui::worldFrameOf(*found).rect : rw::ui::Rect{};
  }
};

// The parameter is a screen size in pixels; each test body runs once for every size in the
// instantiation at the end of the file.
class MenuScreensHoldTest : public ScreenFixture, public ::testing::WithParamInterface<glm::vec2> {};

// Edges may touch or pass by up to half a unit: with an outer left edge at 100, an inner one at
// 99.5 still counts as inside and 99.4 does not.
bool inside(const rw::ui::Rect& inner, const rw::ui::Rect& outer) {
  constexpr float Slack = 0.5F;
  return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
         inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

TEST_P(MenuScreensHoldTest, EverySevenRewardDaysLieInsideTheVisibleRow) {
  // Set before the scene opens, so the dialog and all rectangles measured below belong to the same
  // screen shape.
  engine().system<rw::ui::InterfaceSystem>()->setScreenSize(GetParam());
  open("MainMenu");
  ASSERT_TRUE(active("DailyRewardDialogue")) << "a fresh install is offered day 1";
  frames(2);
  const rw::ui::Rect viewport = rectOf("RewardViewport");
  const rw::ui::Rect frame = rectOf("DailyRewardFrame");
  // Ties the row to the dialog first: cells are only compared with the viewport, which would prove
  // little if the viewport itself stuck out of the frame.
  ASSERT_TRUE(inside(viewport, frame));
  const rw::GameObject* row = object("RewardRow");
  ASSERT_NE(row, nullptr);
  int cells = 0;
  for (const auto& child : row->children()) {
    const rw::GameObject* cell = child.get();
    if (cell == nullptr || cell->name() != "RewardCell") {
      continue;
    }
    // Counted before the checks, so failure messages number the days from 1.
    ++cells;
    const rw::ui::Rect shown = rw::ui::worldFrameOf(*cell).rect;
    EXPECT_TRUE(inside(shown, viewport)) << "day " << cells << " at " << shown.min.x << ".." << shown.max.x
                                         << " outside " << viewport.min.x << ".." << viewport.max.x;
    if (const rw::GameObject* icon = cell->findChild("Icon")) {
      EXPECT_FALSE(icon->getComponent<rw::ui::Image>()->sprite.empty()) << "day " << cells << " has no icon";
    }
  }
  // Without this count, a row with no matching children would pass, since the expectations in the
  // loop would never run.
  EXPECT_EQ(cells, 7);
}

class GarageSaysWhatItHoldsTest : public ScreenFixture {
 protected:
  // The preferences need the base set-up first and must be stored before a test opens the scene.
  // The saved time is taken from the engine's clock, so no game time has passed since the last
  // save.
  void SetUp() override {
    ScreenFixture::SetUp();
    prefs().setString(keys::LastSavedTime, rw::DateClock::format(engine().clock().now()));
    prefs().setInt(keys::IsFirstTime, 1);
  }
};

TEST_F(GarageSaysWhatItHoldsTest, TheShownVehicleIsNamedAndSwatchesShowTheirOwnColourAndFinish) {
  open("MainMenu");
  click("GarageButton");
  frames(1);
  EXPECT_EQ(text("GarageVehicleName"), "Rover");
  click("GarageNextButton");
  frames(1);
  EXPECT_EQ(text("GarageVehicleName"), "Dune Runner");

  // Snow White is drawn white, not dimmed by a tinted button face; gloss and matte differ.
  const auto* gloss = component<rw::ui::Image>("Snow White");
  // The two swatches are expected to share one colour and differ only in sprite, so the sprite
  // alone carries the finish.
  const auto* matte = component<rw::ui::Image>("Matte Snow White");
  ASSERT_NE(gloss, nullptr);
  ASSERT_NE(matte, nullptr);
  EXPECT_GE(gloss->color.r, 0.9F);
  EXPECT_EQ(gloss->color, matte->color);
  EXPECT_NE(gloss->sprite, matte->sprite);
  for (const auto* swatch : {gloss, matte}) {
    // Sprite names carry no extension, so the file is looked for under the asset folder with
    // ".png" added.
    EXPECT_TRUE(
        std::filesystem::exists(std::string(RINGWAY_SOURCE_DIR) + "/assets/" + swatch->sprite + ".png"))
        << swatch->sprite;
  }
  // Its name sits under the swatch, clear of the padlock in the swatch's corner.
  const rw::ui::Rect name =
      rectOf("/Canvas/GaragePanel/CustomizeGroup/PaintShopMenu/PaintSwatches/Snow White/Caption");
  const rw::ui::Rect padlock =
      rectOf("/Canvas/GaragePanel/CustomizeGroup/PaintShopMenu/PaintSwatches/Snow White/Padlock");
  // Y grows upwards here: the caption's top edge may touch the padlock's bottom edge but not rise
  // above it.
  EXPECT_LE(name.max.y, padlock.min.y);
}

class LevelSelectionSaysWhatItHoldsTest : public testing::MenuSceneFixture {};

TEST_F(LevelSelectionSaysWhatItHoldsTest, TheHeaderNamesTheLevelToPlayAndOpenLevelsShowTheirBestStars) {
  // Stored before the scene opens: levels 1 to 3 are open, with three stars, one star and no
  // result.
  prefs().setInt(keys::UnlockedLevelsCount, 3);
  prefs().setInt(keys::levelStars(1), 3);
  prefs().setInt(keys::levelStars(2), 1);
  open("LevelSelection");
  frames(1);
  EXPECT_EQ(text("ChosenLevelText"), "Level 1");
  EXPECT_EQ(engine().findAny("StoredLevelText"), nullptr) << "one level number in the header, counted from 1";
  const std::string full = "ui/icons/star";
  const std::string empty = "ui/icons/star_empty";
  // Levels and stars both count from 1, so star(2, 1) reads ScrollLevel2/Stars/Star1. A missing
  // image gives an empty string, which matches neither sprite name and fails the comparison.
  auto star = [&](int level, int i) {
    const auto* image =
        component<rw::ui::Image>("/Canvas/LevelSelectionScreen/ScrollableLevelButtons/ScrollLevel" +
                                 std::to_string(level) + "/Stars/Star" + std::to_string(i));
    return image != nullptr ? image->sprite : std::string();
  };
  EXPECT_EQ(star(1, 1), full);
  EXPECT_EQ(star(1, 3), full);
  EXPECT_EQ(star(2, 1), full);
  EXPECT_EQ(star(2, 2), empty);
  EXPECT_EQ(star(3, 1), empty) << "open, not finished";
  EXPECT_TRUE(active("/Canvas/LevelSelectionScreen/ScrollableLevelButtons/ScrollLevel3/Stars"));
  EXPECT_FALSE(active("/Canvas/LevelSelectionScreen/ScrollableLevelButtons/ScrollLevel4/Stars"))
      << "a locked level shows its padlock, not stars";
  // Level 3 is the last open level, so choosing it must move the header on from Level 1.
  click("ScrollLevel3");
  EXPECT_EQ(text("ChosenLevelText"), "Level 3");
}

// The first two sizes share the 16:9 shape at different scales; the third is a wider 20:9.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, MenuScreensHoldTest,
                         ::testing::Values(glm::vec2{1280.0F, 720.0F}, glm::vec2{1920.0F, 1080.0F},
                                           glm::vec2{2400.0F, 1080.0F}),
                         [](const ::testing::TestParamInfo<glm::vec2>& shape) {
                           // Test names may not contain a decimal point, so the sizes are cut to
                           // whole numbers, giving names such as 1280x720.
                           return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.y));
                         });

}  // namespace
}  // namespace ringway
