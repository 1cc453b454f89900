/*
 * Loads a panel that opens outside the screen and eases towards a target, then compares its
 * anchored position with values worked out by hand. The load runs the opening and one easing step,
 * so checks made right after it expect a position that has already moved. Long runs of frames let
 * the easing settle before a test closes or reopens the panel.
 */
#include "game/interface/ui_slide_in.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

// t * t * (3 - 2 * t) at 0.25 is 0.0625 * 2.5 = 0.15625.
constexpr float Share = 0.15625F;  // smooth-step of 0.25

class UiSlideInTest : public UiFixture {
 protected:
  void panel(SlideType type, glm::vec2 rest) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Panel");
      o.addComponent<rw::ui::RectTransform>().anchoredPosition = rest;
      auto& slide = o.addComponent<UI_SlideIn>();
      slide.slideType = type;
      slider = slide.handleAs<UI_SlideIn>();
    });
  }
  // Goes through the rectangle the component holds, so it needs a panel built with one.
  [[nodiscard]] glm::vec2 position() const { return slider->rectObject->anchoredPosition; }
  rw::Handle<UI_SlideIn> slider;
};

TEST(SmoothStepTest, MovesTheHermiteShareOfTheWay) {
  EXPECT_FLOAT_EQ(smoothStep(0.0F, 100.0F, 0.25F), 15.625F);
  // A fraction outside 0 to 1 is clamped: 2 gives the end value and -1 the start value.
  EXPECT_FLOAT_EQ(smoothStep(10.0F, 20.0F, 2.0F), 20.0F);
  EXPECT_FLOAT_EQ(smoothStep(10.0F, 20.0F, -1.0F), 10.0F);
}

struct SlideCase {
  const char* name;
  SlideType type;
  glm::vec2 offScreen;  // where the opening puts a panel resting at (40, 50) on a 1280 x 720 screen
};

class UiSlideInOpenTest : public UiSlideInTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(UiSlideInOpenTest, StartsOffScreenAndEasesAFixedShareEachFrame) {
  const SlideCase& c = GetParam();
  panel(c.type, {40, 50});
  const glm::vec2 rest{40, 50};
  // Just one axis slides; the other keeps its resting coordinate from the start.
  const bool horizontal = c.type == SlideType::FromLeft || c.type == SlideType::FromRight;
  // The load frame opened the panel and made the first step.
  glm::vec2 expected = c.offScreen;
  (horizontal ? expected.x : expected.y) +=
      ((horizontal ? rest.x : rest.y) - (horizontal ? expected.x : expected.y)) * Share;
  EXPECT_NEAR(position().x, expected.x, 1e-3F);
  EXPECT_NEAR(position().y, expected.y, 1e-3F);
  // Each frame leaves 0.84375 of the distance. After 120 more, even the 1360 units from -1320 to
  // 40 shrink far below the tolerance.
  step(120);
  EXPECT_NEAR(position().x, rest.x, 1e-2F);
  EXPECT_NEAR(position().y, rest.y, 1e-2F);
}

// The opening offset is the screen size plus the resting coordinate: 1280 + 40 = 1320 and 720 + 50
// = 770, negated for left and bottom.
INSTANTIATE_TEST_SUITE_P(Cases, UiSlideInOpenTest,
                         ::testing::Values(SlideCase{"FromBottom", SlideType::FromBottom, {40, -770}},
                                           SlideCase{"FromTop", SlideType::FromTop, {40, 770}},
                                           SlideCase{"FromLeft", SlideType::FromLeft, {-1320, 50}},
                                           SlideCase{"FromRight", SlideType::FromRight, {1320, 50}}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold no spaces or punctuation.
                           return std::string(info.param.name);
                         });

TEST_F(UiSlideInTest, HorizontalPanelIgnoresClosing) {
  panel(SlideType::FromLeft, {0, 50});
  step(120);
  slider->CloseWindow();
  step(60);
  EXPECT_NEAR(position().y, 50.0F, 1e-3F);
  EXPECT_NEAR(position().x, 0.0F, 1e-2F);
}

TEST_F(UiSlideInTest, ClosedVerticalPanelOpenedAgainSlidesTowardsTheClosedPosition) {
  panel(SlideType::FromBottom, {0, 50});
  step(120);
  slider->CloseWindow();
  step(120);
  EXPECT_NEAR(position().y, 900.0F, 1e-1F);  // 1.25 x 720: above the top edge, still active
  EXPECT_TRUE(slider->gameObject().activeSelf());
  slider->gameObject().setActive(false);
  slider->gameObject().setActive(true);  // opens from below again
  // Read before another frame runs, so the easing has not yet carried the panel back up.
  EXPECT_LT(position().y, -720.0F);
  step(120);
  EXPECT_NEAR(position().y, 900.0F, 1e-1F);  // the resting place is not restored
}

TEST_F(UiSlideInTest, WithoutARectangleNothingMoves) {
  build([&](rw::Scene& s) { slider = s.create("Bare").addComponent<UI_SlideIn>().handleAs<UI_SlideIn>(); });
  step(5);
  EXPECT_FALSE(slider->rectObject);
}

}  // namespace
}  // namespace ringway::testing
