/*
 * Checks which object a point on the screen lands on and whether the control there may react. The
 * tests build canvases, then ask the interface system's hitTest, whose result holds the front
 * object as target, the control that takes the touch, and an interactable flag. What is in front
 * depends on canvas order, sibling order and depth, and groups, raycast flags and inactive objects
 * change what counts. Several tests flip a property on the live scene and ask again, so answers
 * must follow changes without a rebuild.
 */
#include "engine/ui/hit_test.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::ui::Button;
using rw::ui::Image;
using rw::ui::UIGroup;

constexpr glm::vec2 Middle{100, 100};

class HitTestTest : public UiFixture {
 protected:
  /// A button with an image, centred on `Middle`, 100 x 100.
  static Button& buttonAt(rw::GameObject& parent, const std::string& name, glm::vec2 centre = Middle) {
    // With the default centre under a root canvas, the button spans 50..150 on both axes. Under
    // any other parent the centre counts from that parent's corner, so the same value lands
    // elsewhere.
    rw::GameObject& object = box(parent, name, centre, {100, 100});
    object.addComponent<Image>();
    return object.addComponent<Button>();
  }
  // A miss becomes a fixed text, so a failed check prints a readable name and no empty handle is
  // followed.
  [[nodiscard]] std::string hitName(glm::vec2 at) {
    const rw::ui::HitResult hit = ui.hitTest(at);
    return hit.target ? hit.target->name() : std::string("(nothing)");
  }
  [[nodiscard]] std::string controlName(glm::vec2 at) {
    const rw::ui::HitResult hit = ui.hitTest(at);
    return hit.control ? hit.control->gameObject().name() : std::string("(none)");
  }
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreInFront) {
  build([](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    Button& back = buttonAt(root, "Back");
    // Child positions count from the parent's corner (50, 50): this one spans 50..70.
    box(back.gameObject(), "BackChild", {10, 10}, {20, 20}).addComponent<Image>();
    buttonAt(root, "Front", {150, 100});
  });
  // Back spans 50..150 in x and Front 100..200, so 60 is on Back alone while 120 and 100 are on
  // both. The hit at exactly 100 also shows that an edge counts as inside.
  EXPECT_EQ(hitName({60, 100}), "Back");
  EXPECT_EQ(hitName({120, 100}), "Front");  // the overlap belongs to the later sibling
  EXPECT_EQ(hitName({100, 100}), "Front");
  EXPECT_EQ(hitName({55, 55}), "BackChild");
  EXPECT_EQ(controlName({55, 55}), "Back");  // a child's touch goes to the control above it
  EXPECT_EQ(hitName({500, 500}), "(nothing)");
}

TEST_F(HitTestTest, GroupThatDoesNotBlockLetsTouchesThroughToWhatIsBehind) {
  rw::Handle<UIGroup> overlay;
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    buttonAt(root, "Under");
    // Centre 100 and size 400 give a span of -100..300. OverButton, 50 in from that corner, is
    // thus centred on -50 and keeps clear of Middle.
    rw::GameObject& over = box(root, "Overlay", {100, 100}, {400, 400});
    over.addComponent<Image>();
    overlay = over.addComponent<UIGroup>().handleAs<UIGroup>();
    buttonAt(over, "OverButton", {50, 50});  // away from the middle, at -100..0
  });
  EXPECT_EQ(hitName(Middle), "Overlay");
  overlay->blocksRaycasts = false;
  EXPECT_EQ(hitName(Middle), "Under");
  // The group is still interactable and only lets touches pass, so it must not mark the button
  // behind it as unusable.
  EXPECT_TRUE(ui.hitTest(Middle).interactable);
  // blocksRaycasts is still false here, so getting Overlay back shows that the setting is ignored
  // and not that it was reset.
  overlay->setEnabled(false);  // a disabled group has no say
  EXPECT_EQ(hitName(Middle), "Overlay");
}

// One row of the table below: a touch may act only when both the button and its group allow it.
// The name also ends the generated test's name, so it must be unique and hold only letters, digits
// or underscores.
struct BlockCase {
  const char* name;
  bool buttonInteractable;
  bool groupInteractable;
  bool expectInteractable;
};

// Takes the builders from HitTestTest and adds the parameter, so the one test body runs once for
// each row.
class HitTestBlockingTest : public HitTestTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(HitTestBlockingTest, NonInteractableControlOrGroupSwallowsTheTouch) {
  const BlockCase& c = GetParam();
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    buttonAt(root, "Behind");
    rw::GameObject& panel = box(root, "Panel", {100, 100}, {300, 300});
    panel.addComponent<UIGroup>().interactable = c.groupInteractable;
    // Panel spans -50..250, so Front, centred 100 in from its corner, covers 0..100. Middle is
    // therefore on its far edge, and the test relies on edges counting as inside.
    buttonAt(panel, "Front").interactable = c.buttonInteractable;
  });
  const rw::ui::HitResult hit = ui.hitTest(Middle);
  ASSERT_TRUE(hit.control);
  EXPECT_EQ(hit.control->gameObject().name(), "Front");  // never reaches "Behind"
  EXPECT_EQ(hit.interactable, c.expectInteractable);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTestBlockingTest,
                         ::testing::Values(BlockCase{"BothOn", true, true, true},
                                           BlockCase{"ButtonOff", false, true, false},
                                           BlockCase{"GroupOff", true, false, false}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HitTestTest, TextsLetTouchesThroughUnlessAskedAndImagesCanOptOut) {
  rw::Handle<rw::ui::Text> caption;
  rw::Handle<Image> cover;
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    buttonAt(root, "Button");
    rw::GameObject& label = box(root, "Label", Middle, {100, 100});
    caption = label.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    rw::GameObject& decoration = box(root, "Decoration", Middle, {100, 100});
    cover = decoration.addComponent<Image>().handleAs<Image>();
    cover->raycastTarget = false;
  });
  // Label and Decoration are later siblings and lie over the button, but neither takes touches
  // yet: the text by default, the image because its flag was cleared. Turning each flag on moves
  // the hit one layer forward.
  EXPECT_EQ(hitName(Middle), "Button");
  caption->raycastTarget = true;
  EXPECT_EQ(hitName(Middle), "Label");
  cover->raycastTarget = true;
  EXPECT_EQ(hitName(Middle), "Decoration");
}

TEST_F(HitTestTest, InactiveObjectsAndDisabledCanvasesAreSkipped) {
  rw::ObjectHandle front;
  rw::Handle<rw::ui::Canvas> topCanvas;
  build([&](rw::Scene& s) {
    buttonAt(canvasRoot(s, "Lower"), "LowerButton");
    rw::GameObject& upper = canvasRoot(s, "Upper");
    topCanvas = upper.getHandle<rw::ui::Canvas>();
    front = buttonAt(upper, "UpperButton").gameObject().handle();
  });
  EXPECT_EQ(hitName(Middle), "UpperButton");  // same sorting order: the later canvas is in front
  front->setActive(false);
  EXPECT_EQ(hitName(Middle), "LowerButton");
  // The button is made active again first, so the next miss can come only from the disabled
  // canvas.
  front->setActive(true);
  topCanvas->setEnabled(false);
  EXPECT_EQ(hitName(Middle), "LowerButton");
}

TEST_F(HitTestTest, HigherSortingOrderIsInFrontWhateverTheOrderOfCreation) {
  build([](rw::Scene& s) {
    rw::GameObject& first = canvasRoot(s, "First");
    // By creation order Second would be in front, as its canvas is made later. Order 5 against the
    // default must outweigh that.
    first.getComponent<rw::ui::Canvas>()->sortingOrder = 5;
    buttonAt(first, "FirstButton");
    buttonAt(canvasRoot(s, "Second"), "SecondButton");
  });
  EXPECT_EQ(hitName(Middle), "FirstButton");
}

TEST_F(HitTestTest, CanvasInsideACanvasIsLaidOutAsARectangleOfTheOuterOne) {
  build([](rw::Scene& s) {
    rw::GameObject& panel = box(canvasRoot(s), "Panel", {300, 300}, {200, 200});  // spans 200..400
    panel.addComponent<rw::ui::Canvas>().sortingOrder = 9;
    buttonAt(panel, "Inner", {50, 50});  // 250 from the screen's corner, not 50
  });
  // Only the outer canvas is listed, so the inner one's sorting order of 9 does not lift it out of
  // its parent.
  EXPECT_EQ(ui.canvasesFrontToBack().size(), 1U);
  EXPECT_EQ(hitName({250, 250}), "Inner");
  // Inner is centred on 200 + 50 = 250 and covers 200..300. Were its canvas laid out from the
  // screen's corner, it would cover 0..100 and be hit here.
  EXPECT_EQ(hitName(Middle), "(nothing)");
}

TEST_F(HitTestTest, ScreenSizeMustBePositiveAndFinite) {
  ui.setScreenSize({0.0F, 720.0F});
  ui.setScreenSize({std::nanf(""), 100.0F});
  // One bad axis is enough for refusal. Each refused size logs an error and leaves the size in
  // force, here still the default.
  EXPECT_EQ(ui.screenSize(), rw::ui::DefaultScreenSize);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Screen size"), 2U);
  ui.setScreenSize({800.0F, 600.0F});
  EXPECT_EQ(rw::ui::screenSize(engine()), glm::vec2(800.0F, 600.0F));
}

TEST_F(HitTestTest, CanvasesEnabledBeforeTheSystemWasInstalledAreFound) {
  // A second engine where the scene is live before the interface exists.
  rw::Engine late(platform(), prefs(), 2);
  late.scenes().add("S", [](rw::Scene& s) { buttonAt(canvasRoot(s), "Early"); });
  late.scenes().load("S");
  // Running a frame makes the canvas live before the interface exists. The system must then look
  // for canvases already there, since it was not present when they were enabled.
  late.tick(Frame);
  rw::ui::InterfaceSystem& system = rw::ui::installInterface(late);
  EXPECT_EQ(&rw::ui::installInterface(late), &system);  // installed once
  ASSERT_TRUE(system.hitTest(Middle).target);
  EXPECT_EQ(system.hitTest(Middle).target->name(), "Early");
}

}  // namespace
}  // namespace ringway::testing
