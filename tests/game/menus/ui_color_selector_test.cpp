/*
 * Checks that the theme selector writes its colour block to the preference store as one float per
 * channel, under the colour's name followed by R, G, B or A. Changing the block later reaches the
 * store with the next step.
 */
#include "game/menus/ui_color_selector.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class UiColorSelectorTest : public UiFixture {};

TEST_F(UiColorSelectorTest, WritesTheFourThemeColoursEveryFrame) {
  rw::Handle<UI_ColorSelector> selector;
  build([&](rw::Scene& s) {
    auto& c = s.create("Theme").addComponent<UI_ColorSelector>();
    c.SelectedColorBlock.MainColor = {0.1F, 0.2F, 0.3F, 0.4F};
    c.SelectedColorBlock.SecondaryTextColor = {0.5F, 0.6F, 0.7F, 0.8F};
    selector = c.handleAs<UI_ColorSelector>();
  });
  EXPECT_FLOAT_EQ(prefs().getFloat("MainColorR"), 0.1F);
  EXPECT_FLOAT_EQ(prefs().getFloat("MainColorA"), 0.4F);
  EXPECT_FLOAT_EQ(prefs().getFloat("SecondaryTextColorB"), 0.7F);
  // The test does not set this colour, so the value comes from the block's default.
  EXPECT_FLOAT_EQ(prefs().getFloat("TextColorG"), 1.0F);
  selector->SelectedColorBlock.MainColor.r = 0.9F;
  selector->SetColor(3);  // no effect
  step();
  EXPECT_FLOAT_EQ(prefs().getFloat("MainColorR"), 0.9F);
}

}  // namespace
}  // namespace ringway::testing
