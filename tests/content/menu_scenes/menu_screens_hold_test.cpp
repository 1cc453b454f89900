// What the menu screens show where a player looks: every day of the reward cycle inside the
// dialog's visible row, at the screen shapes the game is played on.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

class MenuScreensHoldTest : public testing::MenuSceneFixture,
                            public ::testing::WithParamInterface<glm::vec2> {
 protected:
  rw::ui::Rect rectOf(const std::string& name) {
    const rw::GameObject* found = object(name);
    return found != nullptr ? rw::ui::worldFrameOf(*found).rect : rw::ui::Rect{};
  }
};

bool inside(const rw::ui::Rect& inner, const rw::ui::Rect& outer) {
  constexpr float Slack = 0.5F;
  return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
         inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

TEST_P(MenuScreensHoldTest, EverySevenRewardDaysLieInsideTheVisibleRow) {
  engine().system<rw::ui::InterfaceSystem>()->setScreenSize(GetParam());
  open("MainMenu");
  ASSERT_TRUE(active("DailyRewardDialogue")) << "a fresh install is offered day 1";
  frames(2);
  const rw::ui::Rect viewport = rectOf("RewardViewport");
  const rw::ui::Rect frame = rectOf("DailyRewardFrame");
  ASSERT_TRUE(inside(viewport, frame));
  const rw::GameObject* row = object("RewardRow");
  ASSERT_NE(row, nullptr);
  int cells = 0;
  for (const auto& child : row->children()) {
    const rw::GameObject* cell = child.get();
    if (cell == nullptr || cell->name() != "RewardCell") {
      continue;
    }
    ++cells;
    const rw::ui::Rect shown = rw::ui::worldFrameOf(*cell).rect;
    EXPECT_TRUE(inside(shown, viewport)) << "day " << cells << " at " << shown.min.x << ".." << shown.max.x
                                         << " outside " << viewport.min.x << ".." << viewport.max.x;
    if (const rw::GameObject* icon = cell->findChild("Icon")) {
      EXPECT_FALSE(icon->getComponent<rw::ui::Image>()->sprite.empty()) << "day " << cells << " has no icon";
    }
  }
  EXPECT_EQ(cells, 7);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, MenuScreensHoldTest,
                         ::testing::Values(glm::vec2{1280.0F, 720.0F}, glm::vec2{1920.0F, 1080.0F},
                                           glm::vec2{2400.0F, 1080.0F}),
                         [](const ::testing::TestParamInfo<glm::vec2>& shape) {
                           return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.y));
                         });

}  // namespace
}  // namespace ringway
