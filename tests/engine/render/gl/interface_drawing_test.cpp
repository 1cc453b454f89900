/*
 * Draws small interface scenes through the GL fixture and checks single pixels of the captured
 * picture. SetUp installs the interface drawing with one font; each test then builds a canvas with
 * rectangles inside loadScene, keeps a handle to the component it will change, and captures again
 * after each change. Rectangles are placed from the bottom-left corner while captured rows count
 * from the top, so the two kinds of y value run in opposite directions.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

class InterfaceDrawingTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it must be checked here before
    // engine() is used.
    if (IsSkipped()) {
      return;
    }
    rw::ui::installInterfaceDrawing(
        engine(), {std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/fonts/DejaVuSans.ttf"});
  }
  /// A rectangle from `min` to `max`, in screen pixels from the bottom-left corner.
  static rw::GameObject& area(rw::GameObject& parent, const char* name, glm::vec2 min, glm::vec2 max) {
    rw::GameObject& object = parent.scene().create(name, &parent);
    auto& rect = object.addComponent<rw::ui::RectTransform>();
    // With both anchors on one point, sizeDelta is the whole size and not an addition to the
    // parent's; with the pivot at zero, anchoredPosition is the lower-left corner. From {80, 45}
    // to {160, 90} this gives position (80, 45) and size (80, 45).
    rect.setAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
    rect.pivot = {0.0F, 0.0F};
    rect.anchoredPosition = min;
    rect.sizeDelta = max - min;
    return object;
  }
  static rw::GameObject& canvas(rw::Scene& s) {
    rw::GameObject& root = s.create("Canvas");
    auto& c = root.addComponent<rw::ui::Canvas>();
    c.scaleMode = rw::ui::CanvasScaleMode::ConstantPixelSize;
    return root;
  }
};

TEST_F(InterfaceDrawingTest, ImagesTextsAndGroupsShowOnScreen) {
  rw::Handle<rw::ui::UIGroup> group;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& root = canvas(s);
    area(root, "Red", {0, 0}, {80, 90}).addComponent<rw::ui::Image>().color = {1, 0, 0, 1};
    rw::GameObject& faded = area(root, "Faded", {80, 0}, {160, 45});
    group = faded.addComponent<rw::ui::UIGroup>().handleAs<rw::ui::UIGroup>();
    faded.addComponent<rw::ui::Image>().color = {0, 1, 0, 1};
    auto& text = area(root, "Label", {80, 45}, {160, 90}).addComponent<rw::ui::Text>();
    text.text = "88";
    text.fontSize = 40.0F;
  });
  const Picture shown = capture();
  EXPECT_EQ(shown.at(10, 10), glm::ivec3(255, 0, 0));
  EXPECT_EQ(shown.at(120, 80), glm::ivec3(0, 255, 0)) << "bottom right, y counted from the top";
  // The threshold of 200 lets slightly blended glyph pixels count, while the pure red and green
  // areas fail on their zero channels.
  const auto white = [](glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  EXPECT_GT(shown.count(0, 45, white), 20) << "the glyphs of the label";
  group->setAlpha(0.5F);
  const Picture half = capture();
  // Half of 255 is 127.5, and the tolerance absorbs rounding.
  EXPECT_NEAR(half.at(120, 80).g, 128, 3);
  group->setAlpha(0.0F);
  EXPECT_EQ(capture().at(120, 80), glm::ivec3(0, 0, 0));
}

TEST_F(InterfaceDrawingTest, AButtonShowsTheColourOfItsState) {
  rw::Handle<rw::ui::Button> button;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& root = canvas(s);
    rw::GameObject& object = area(root, "Button", {0, 0}, {160, 90});
    object.addComponent<rw::ui::Image>().color = {1, 1, 1, 1};
    button = object.addComponent<rw::ui::Button>().handleAs<rw::ui::Button>();
  });
  EXPECT_EQ(capture().at(80, 45), glm::ivec3(255, 255, 255));
  button->interactable = false;
  // The disabled colour: 0.78 grey at half opacity over black.
  const glm::ivec3 disabled = capture().at(80, 45);
  EXPECT_NEAR(disabled.r, 100, 3);
  EXPECT_EQ(disabled.r, disabled.b);
}

}  // namespace
}  // namespace ringway::testing
