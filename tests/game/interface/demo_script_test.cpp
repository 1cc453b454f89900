/*
 * Checks the label that the demo script draws through the immediate GUI, including its place on a
 * screen of odd width.
 */
#include "game/interface/demo_script.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class DemoScriptTest : public UiFixture {};

TEST_F(DemoScriptTest, DrawsClickHereCentredNearTheTopInTheSkinsTextAreaStyle) {
  ui.setScreenSize({1001, 600});  // half of 1001 counts as 500
  build(
      [](rw::Scene& s) { s.create("Demo").addComponent<DemoScript>().guiSkin.textArea.name = "demo-area"; });
  step();
  const rw::ui::GuiElement* area = ui.gui().find("Click Here");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->kind, rw::ui::GuiElementKind::TextArea);
  // The box is 200 wide, so centring it on 500 puts its left edge at 400.
  EXPECT_EQ(area->rect, (rw::ui::GuiRect{400, 50, 200, 30}));
  EXPECT_EQ(area->style, "demo-area");
}

}  // namespace
}  // namespace ringway::testing
