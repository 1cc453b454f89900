#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::ui::Canvas;
using rw::ui::Rect;
using rw::ui::RectTransform;

void expectRect(const Rect& actual, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3F);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3F);
  EXPECT_NEAR(actual.max.x, max.x, 1e-3F);
  EXPECT_NEAR(actual.max.y, max.y, 1e-3F);
}

struct ScaleCase {
  const char* name;
  glm::vec2 screen;
  float match;
  float expected;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesFromTheReferenceResolutionToTheScreen) {
  const ScaleCase& c = GetParam();
  Canvas canvas;
  canvas.matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas.scaleFor(c.screen), c.expected, 1e-5F);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"SameAsReference", {1280, 720}, 0.5F, 1.0F},
                                           ScaleCase{"TwiceTheReference", {2560, 1440}, 0.5F, 2.0F},
                                           ScaleCase{"NarrowerMatchingWidth", {640, 720}, 0.0F, 0.5F},
                                           ScaleCase{"NarrowerMatchingHeight", {640, 720}, 1.0F, 1.0F},
                                           // Between the two on a log scale: the geometric mean of 0.5 and 1.
                                           ScaleCase{"NarrowerHalfway", {640, 720}, 0.5F, std::sqrt(0.5F)},
                                           ScaleCase{"MatchOutOfRangeIsClamped", {640, 720}, 7.0F, 1.0F},
                                           ScaleCase{"EmptyScreenFallsBackToOne", {0, 0}, 0.5F, 1.0F}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CanvasScaleTest, ConstantPixelSizeIgnoresTheScreen) {
  Canvas canvas;
  canvas.scaleMode = rw::ui::CanvasScaleMode::ConstantPixelSize;
  canvas.constantScale = 1.5F;
  EXPECT_FLOAT_EQ(canvas.scaleFor({333, 999}), 1.5F);
  canvas.constantScale = -2.0F;  // nonsense falls back to 1
  EXPECT_FLOAT_EQ(canvas.scaleFor({333, 999}), 1.0F);
}

TEST(ChildFrameTest, PlacesThePivotFromTheAnchorsAndScalesOffsetsToPixels) {
  const rw::ui::RectFrame parent{Rect{{100, 100}, {500, 300}}, glm::vec2(2.0F)};
  RectTransform rect;
  rect.setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  rect.pivot = {0.0F, 1.0F};  // top-left corner at the anchor point, moved by the position
  rect.anchoredPosition = {10, -5};
  rect.sizeDelta = {30, 20};
  const rw::ui::RectFrame child = rw::ui::childFrame(parent, &rect, glm::vec2(1.0F));
  // Anchor point (300, 200); pivot 20 px right and 10 px down of it; 60 x 40 px.
  expectRect(child.rect, {320, 150}, {380, 190});
  EXPECT_EQ(child.scale, glm::vec2(2.0F));
}

TEST(ChildFrameTest, StretchedAnchorsFollowTheParentAndSizeDeltaInsets) {
  const rw::ui::RectFrame parent{Rect{{0, 0}, {400, 200}}, glm::vec2(1.0F)};
  RectTransform rect;
  rect.setAnchors({0, 0}, {1, 1});
  rect.sizeDelta = {-20, -10};  // 10 px in from each side, 5 from top and bottom
  expectRect(rw::ui::childFrame(parent, &rect, glm::vec2(1.0F)).rect, {10, 5}, {390, 195});
  // Without a rectangle of its own a child takes its parent's.
  EXPECT_EQ(rw::ui::childFrame(parent, nullptr, glm::vec2(3.0F)).rect, parent.rect);
}

TEST(ChildFrameTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
  const rw::ui::RectFrame parent{Rect{{0, 0}, {400, 200}}, glm::vec2(1.0F)};
  RectTransform rect;
  rect.anchoredPosition = {0, 0};  // centred anchors and pivot: the centre is (200, 100)
  rect.sizeDelta = {100, 50};
  const rw::ui::RectFrame scaled = rw::ui::childFrame(parent, &rect, glm::vec2(2.0F, 0.5F));
  expectRect(scaled.rect, {100, 87.5F}, {300, 112.5F});
  EXPECT_EQ(scaled.scale, glm::vec2(2.0F, 0.5F));
}

class WorldRectTest : public UiFixture {};

TEST_F(WorldRectTest, ComesFromTheParentChainUpToTheCanvasAtTheScreenScale) {
  ui.setScreenSize({2560, 1440});  // twice the reference: every unit is two pixels
  rw::Handle<RectTransform> inner;
  rw::ObjectHandle plain;
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    root.addComponent<RectTransform>().sizeDelta = {5, 5};  // a canvas always covers the screen
    rw::GameObject& panel = box(root, "Panel", {200, 100}, {200, 100});
    rw::GameObject& holder = s.create("Holder", &panel);  // no rectangle: the panel's
    plain = holder.handle();
    inner = box(holder, "Inner", {10, 10}, {20, 20}).getHandle<RectTransform>();
  });
  // Panel: centre (400, 200) px, 400 x 200 px, so its corner is (200, 100).
  expectRect(rw::ui::worldFrameOf(*plain).rect, {200, 100}, {600, 300});
  expectRect(inner->worldRect(), {200, 100}, {240, 140});
}

TEST_F(WorldRectTest, OutsideEveryCanvasTheScreenStandsInAtScaleOne) {
  rw::Handle<RectTransform> rect;
  build([&](rw::Scene& s) {
    rw::GameObject& root = s.create("Loose");
    rect = box(root, "Box", {50, 50}, {10, 10}).getHandle<RectTransform>();
  });
  expectRect(rect->worldRect(), {45, 45}, {55, 55});
}

}  // namespace
}  // namespace ringway::testing
