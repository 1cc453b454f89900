/*
 * Follows pointer and touch input from press to release and checks what each control makes of it.
 * Tests place controls on a canvas, move a simulated pointer through the fixture's helpers and
 * collect callbacks in vectors, so both their number and their order are compared. The press
 * decides which control is involved: a button clicks only if the release is over it too, and a
 * slider follows the pointer until release. An open dropdown list takes presses ahead of controls
 * it covers.
 */
#include "engine/ui/pointer_router.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::ui::SelectionState;

constexpr glm::vec2 OnA{100, 100};
constexpr glm::vec2 OnB{300, 100};
constexpr glm::vec2 Nowhere{900, 600};

class PointerRouterTest : public UiFixture {
 protected:
  template <class Control>
  static Control& controlAt(rw::GameObject& parent, const std::string& name, glm::vec2 centre,
                            glm::vec2 size = {100, 100}) {
    rw::GameObject& object = box(parent, name, centre, size);
    object.addComponent<rw::ui::Image>();
    return object.addComponent<Control>();
  }
  void twoButtons() {
    build([this](rw::Scene& s) {
      rw::GameObject& root = canvasRoot(s);
      a = controlAt<rw::ui::Button>(root, "A", OnA).handleAs<rw::ui::Button>();
      b = controlAt<rw::ui::Button>(root, "B", OnB).handleAs<rw::ui::Button>();
    });
    // The handles are set while the scene is built, so listeners are added afterwards. They
    // capture the fixture and write to its vector, which must exist as long as clicks can arrive.
    a->onClick.add([this] { clicks.emplace_back("A"); });
    b->onClick.add([this] { clicks.emplace_back("B"); });
  }
  rw::Handle<rw::ui::Button> a;
  rw::Handle<rw::ui::Button> b;
  std::vector<std::string> clicks;
};

TEST_F(PointerRouterTest, ClickIsAReleaseOverTheControlThatWasPressed) {
  twoButtons();
  clickAt(OnA);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});

  pointerDown(OnA);
  pointerUp(OnB);  // pressed on A, released on B: no click on either
  // Starting on empty space shows that a release over B is not enough without a press on it.
  pointerDown(Nowhere);
  pointerUp(OnB);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});

  pointerDown(OnA);
  pointerMove(OnB);
  pointerUp(OnA);  // leaving and coming back still clicks
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));
}

TEST_F(PointerRouterTest, TracksHighlightedAndPressedStates) {
  twoButtons();
  EXPECT_EQ(a->currentState(), SelectionState::Normal);
  pointerMove(OnA);
  EXPECT_EQ(a->currentState(), SelectionState::Highlighted);
  // The router reports the base type, so the button's handle is converted before the two are
  // compared.
  EXPECT_EQ(ui.pointers().hovered(), rw::Handle<rw::ui::Selectable>(a));
  pointerDown(OnA);
  EXPECT_EQ(a->currentState(), SelectionState::Pressed);
  EXPECT_EQ(a->currentColor(), a->colors.pressedColor);
  pointerMove(OnB);  // still held: A stays pressed, B lights up
  EXPECT_EQ(a->currentState(), SelectionState::Pressed);
  EXPECT_EQ(b->currentState(), SelectionState::Highlighted);
  pointerUp(OnB);
  // The release happens over B, so A falls back to Normal and not to Highlighted.
  EXPECT_EQ(a->currentState(), SelectionState::Normal);
  a->interactable = false;
  // The state follows the flag at once, with no pointer movement or frame in between.
  EXPECT_EQ(a->currentState(), SelectionState::Disabled);
  EXPECT_EQ(a->currentColor(), a->colors.disabledColor);
}

TEST_F(PointerRouterTest, NonInteractableControlGetsNoPressAndNoClick) {
  twoButtons();
  a->interactable = false;
  clickAt(OnA);
  pointerDown(OnA);
  // Turned back on while the pointer is still down, so the outcome must depend on the flag at the
  // time of the press.
  a->interactable = true;
  pointerUp(OnA);  // the press was swallowed, so this release clicks nothing
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouterTest, TouchesClickLikeThePointer) {
  twoButtons();
  engine().input().touchAt(OnB);
  // A step after the start and another after the end let the press and the release be seen in
  // separate frames.
  step();
  engine().input().touchEnd();
  step();
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(PointerRouterTest, HandlerThatDestroysItsControlAtOnceIsSafe) {
  twoButtons();
  // This listener is added after the one that records "A", so the click is noted before the button
  // goes. The object is destroyed while its own event is still running, so the code that raised
  // the event cannot count on the control afterwards.
  a->onClick.add([this] { engine().destroyImmediate(a->gameObject()); });
  clickAt(OnA);
  EXPECT_FALSE(a);
  clickAt(OnA);
  // The second click finds nothing at that place, so the list still holds one entry.
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(PointerRouterTest, ToggleFlipsOnClick) {
  rw::Handle<rw::ui::Toggle> toggle;
  build([&](rw::Scene& s) {
    toggle = controlAt<rw::ui::Toggle>(canvasRoot(s), "T", OnA).handleAs<rw::ui::Toggle>();
  });
  std::vector<bool> seen;
  toggle->onValueChanged.add([&](const bool& on) { seen.push_back(on); });
  clickAt(OnA);
  clickAt(OnA);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(PointerRouterTest, SliderFollowsThePointerWhileHeld) {
  rw::Handle<rw::ui::Slider> slider;
  build([&](rw::Scene& s) {
    // From x = 100 to x = 300.
    slider = controlAt<rw::ui::Slider>(canvasRoot(s), "S", {200, 100}, {200, 40}).handleAs<rw::ui::Slider>();
  });
  slider->minValue = 0.0F;
  slider->maxValue = 10.0F;
  std::vector<float> seen;
  slider->onValueChanged.add([&](const float& v) { seen.push_back(v); });
  pointerDown({150, 100});
  pointerMove({250, 100});
  pointerMove({900, 100});  // held: follows past the end, kept in range
  pointerUp({900, 100});
  pointerMove({100, 100});  // released: no longer follows
  // The track is 200 wide: 150 is a quarter along and gives 2.5, 250 gives 7.5, and 900 is held at
  // the maximum of 10. The release at 900 leaves the value unchanged and adds no entry.
  EXPECT_EQ(seen, (std::vector<float>{2.5F, 7.5F, 10.0F}));
}

TEST_F(PointerRouterTest, DropdownOpensOnClickAndAPressOnAnEntryPicksIt) {
  rw::Handle<rw::ui::Dropdown> list;
  rw::Handle<rw::ui::Button> under;
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    list = controlAt<rw::ui::Dropdown>(root, "D", {100, 500}, {100, 40}).handleAs<rw::ui::Dropdown>();
    // Where entry 1 opens: the open list is in front of it.
    under = controlAt<rw::ui::Button>(root, "Under", {100, 420}, {100, 40}).handleAs<rw::ui::Button>();
  });
  under->onClick.add([this] { clicks.emplace_back("Under"); });
  list->options = {"Low", "Medium", "High"};
  std::vector<int> seen;
  list->onValueChanged.add([&](const int& v) { seen.push_back(v); });
  clickAt({100, 500});
  ASSERT_TRUE(list->expanded());
  // Rows of 40 below the control (which spans 480..520): entry 1 is 400..440.
  pointerDown({100, 430});
  // The press alone picks the entry and closes the list. This release is then over the button
  // underneath, which was not pressed and so must not click.
  pointerUp({100, 430});
  EXPECT_FALSE(list->expanded());
  // Entry 0 covers 440..480 and entry 1 the 40 below it, so a press at 430 picks index 1.
  EXPECT_EQ(list->value(), 1);

  clickAt({100, 500});
  pointerDown(Nowhere);  // a press elsewhere closes the list and picks nothing
  EXPECT_FALSE(list->expanded());
  pointerUp(Nowhere);
  clickAt({100, 500});
  // The press must not close the list the way a press elsewhere does, or the release would count
  // as a click that opens it again.
  clickAt({100, 500});  // the control itself closes it again
  EXPECT_FALSE(list->expanded());
  // Only the pick is reported; opening the list or closing it without a choice raises no change.
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouterTest, InputFieldTakesFocusOnClick) {
  rw::Handle<rw::ui::InputField> field;
  build([&](rw::Scene& s) {
    field = controlAt<rw::ui::InputField>(canvasRoot(s), "F", OnA).handleAs<rw::ui::InputField>();
  });
  clickAt(OnA);
  EXPECT_TRUE(field->isFocused());
  // Submitting ends the edit, so focus goes without a click elsewhere.
  field->submit("done");
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace ringway::testing
