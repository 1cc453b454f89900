/*
 * Checks the number formatting by itself, then a text that combines a prefix, a slider's value and
 * a postfix. The component takes the value when it is enabled, so the scene test moves the slider
 * first and toggles the object afterwards to see which of the two refreshes the text.
 */
#include "game/interface/slider_value_text.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

TEST(ShortestDecimalTest, WritesTheShortestFormThatReadsBack) {
  EXPECT_EQ(shortestDecimal(0.5F), "0.5");
  EXPECT_EQ(shortestDecimal(1.0F), "1");
  EXPECT_EQ(shortestDecimal(-2.25F), "-2.25");
  // One third has no exact float; eight digits are enough to read the same float back.
  EXPECT_EQ(shortestDecimal(1.0F / 3.0F), "0.33333334");
}

class SliderValueTextTest : public UiFixture {};

TEST_F(SliderValueTextTest, ShowsTheValueOnEveryEnableButNotWhileTheSliderMoves) {
  rw::Handle<rw::ui::Slider> slider;
  rw::Handle<rw::ui::Text> text;
  rw::ObjectHandle readout;
  build([&](rw::Scene& s) {
    slider = s.create("Volume").addComponent<rw::ui::Slider>().handleAs<rw::ui::Slider>();
    slider->setValue(0.5F, false);
    rw::GameObject& o = s.create("Readout");
    text = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    auto& r = o.addComponent<SliderValueText>();
    r.Prefix = "Volume ";
    r.Postfix = " of 1";
    r.SliderValue = slider;
    readout = o.handle();
  });
  EXPECT_EQ(text->text, "Volume 0.5 of 1");  // the first enable comes before the start
  slider->setValue(0.25F);
  step();
  EXPECT_EQ(text->text, "Volume 0.5 of 1");
  // Switching off first makes the next call a real enable, which picks up the 0.25 set earlier.
  readout->setActive(false);
  readout->setActive(true);
  EXPECT_EQ(text->text, "Volume 0.25 of 1");
}

}  // namespace
}  // namespace ringway::testing
