// Setters and events of the controls, without the pointer: what scene code and the scenario
// runner's `click`, `select` and `type` rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class WidgetsTest : public UiFixture {};

TEST_F(WidgetsTest, ProgrammaticClicksRespectInteractableAndBlockingGroups) {
  rw::Handle<rw::ui::UIGroup> group;
  rw::Handle<rw::ui::Button> button;
  rw::Handle<rw::ui::Toggle> toggle;
  rw::Handle<rw::ui::Dropdown> list;
  rw::Handle<rw::ui::InputField> field;
  build([&](rw::Scene& s) {
    rw::GameObject& panel = canvasRoot(s);
    group = panel.addComponent<rw::ui::UIGroup>().handleAs<rw::ui::UIGroup>();
    button = s.create("B", &panel).addComponent<rw::ui::Button>().handleAs<rw::ui::Button>();
    toggle = s.create("T", &panel).addComponent<rw::ui::Toggle>().handleAs<rw::ui::Toggle>();
    list = s.create("D", &panel).addComponent<rw::ui::Dropdown>().handleAs<rw::ui::Dropdown>();
    field = s.create("F", &panel).addComponent<rw::ui::InputField>().handleAs<rw::ui::InputField>();
  });
  int clicks = 0;
  button->onClick.add([&] { ++clicks; });
  // Braces evaluate from left to right and every control is clicked even when an earlier one
  // refuses, which a chain of && would not do. The field comes last, so no later click can take
  // its focus.
  const auto clickAll = [&] {
    return std::vector<bool>{button->click(), toggle->click(), list->click(), field->click()};
  };
  const std::vector<bool> none(4, false);

  // This round leaves the toggle on, so one more accepted click would switch it off. That is how
  // the final checks can tell that the refused clicks did nothing.
  EXPECT_EQ(clickAll(), std::vector<bool>(4, true));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(list->expanded());
  EXPECT_TRUE(field->isFocused());

  // The group sits on the parent panel and governs all four children. Each condition is undone
  // before the next one is set, so every refusal has a single cause.
  group->blocksRaycasts = false;
  EXPECT_EQ(clickAll(), none);
  group->blocksRaycasts = true;
  group->interactable = false;
  EXPECT_EQ(clickAll(), none);
  group->interactable = true;
  button->interactable = false;
  EXPECT_FALSE(button->click());
  button->interactable = true;
  button->gameObject().setActive(false);
  EXPECT_FALSE(button->click());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());  // the refused clicks changed nothing
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndRefusesSwitchingTheLastOneOff) {
  rw::Handle<rw::ui::ToggleGroup> group;
  std::vector<rw::Handle<rw::ui::Toggle>> toggles;
  build([&](rw::Scene& s) {
    rw::GameObject& root = s.create("Group");
    group = root.addComponent<rw::ui::ToggleGroup>().handleAs<rw::ui::ToggleGroup>();
    for (const char* name : {"One", "Two", "Three"}) {
      toggles.push_back(s.create(name, &root).addComponent<rw::ui::Toggle>().handleAs<rw::ui::Toggle>());
    }
  });
  std::vector<std::string> events;
  for (const auto& t : toggles) {
    t->setGroup(group);
    // The name is copied into the handler, while the events list is held by reference and has to
    // outlive the calls below.
    t->onValueChanged.add([&events, name = t->gameObject().name()](const bool& on) {
      events.push_back(name + (on ? " on" : " off"));
    });
  }
  toggles[0]->setIsOn(true);
  toggles[1]->setIsOn(true);
  // Switching Two on turns One off first, so listeners hear "One off" before "Two on".
  EXPECT_EQ(events, (std::vector<std::string>{"One on", "One off", "Two on"}));
  toggles[1]->setIsOn(false);  // the last one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(group->activeToggles().size(), 1U);

  // With this set, the same call that was refused above now leaves the group with nothing on.
  group->allowSwitchOff = true;
  toggles[1]->setIsOn(false);
  EXPECT_FALSE(group->anyTogglesOn());

  group->allowSwitchOff = false;
  toggles[2]->setIsOn(true, false);  // quietly
  // An empty handle takes One out of the group. Otherwise switching it on would turn Three off.
  toggles[0]->setGroup({});          // leaving the group: free again
  toggles[0]->setIsOn(true);
  EXPECT_TRUE(toggles[2]->isOn());
  // Clearing the whole group works although allowSwitchOff is false; that rule binds single
  // toggles only.
  group->setAllTogglesOff(false);
  EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(WidgetsTest, SliderClampsSnapsAndNotifiesOnlyOnChange) {
  // The slider stands alone, with no game object or scene behind it.
  rw::ui::Slider slider;
  slider.minValue = 1.0F;
  slider.maxValue = 5.0F;
  std::vector<float> seen;
  slider.onValueChanged.add([&](const float& v) { seen.push_back(v); });
  slider.setValue(9.0F);
  slider.setValue(9.5F);  // still 5: no event
  // NaN must be ignored: had it been stored as a change, a third event would show up in the list.
  slider.setValue(std::numeric_limits<float>::quiet_NaN());
  slider.setValue(2.0F, false);
  slider.wholeNumbers = true;
  // With whole numbers on, 3.4 snaps to 3. The quiet step to 2 before it raised no event, so the
  // list holds just 5 and 3. The normalized value is then (3 - 1) / (5 - 1) = 0.5.
  slider.setValue(3.4F);
  EXPECT_EQ(seen, (std::vector<float>{5.0F, 3.0F}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5F);
  // 1 + 0.75 * (5 - 1) = 4, already a whole number, so snapping does not move it.
  slider.setNormalizedValue(0.75F);
  EXPECT_FLOAT_EQ(slider.value(), 4.0F);
}

TEST_F(WidgetsTest, DropdownKeepsTheValueInsideItsOptionsAndShowsTheChoice) {
  rw::Handle<rw::ui::Dropdown> list;
  rw::Handle<rw::ui::Text> caption;
  build([&](rw::Scene& s) {
    rw::GameObject& object = s.create("D");
    list = object.addComponent<rw::ui::Dropdown>().handleAs<rw::ui::Dropdown>();
    caption = s.create("Label", &object).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
  });
  list->captionText = caption;
  std::vector<int> seen;
  list->onValueChanged.add([&](const int& v) { seen.push_back(v); });
  // Nothing is kept for later: once options arrive, the caption shows the first one, not the
  // third.
  list->setValue(2);  // no options yet: ignored
  list->addOptions({"Low", "Medium", "High"});
  EXPECT_EQ(caption->text, "Low");
  // With three options 7 clamps to index 2 and raises an event, and -3 below clamps to 0 and
  // raises the other.
  list->setValue(7);
  list->setValue(2);  // already the last: no event
  list->setValue(-3);
  // A quiet change skips the listeners but still updates the caption, as "Medium" shows below.
  list->setValue(1, false);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  EXPECT_EQ(caption->text, "Medium");
  list->clearOptions();
  EXPECT_EQ(list->value(), 0);
  EXPECT_EQ(caption->text, "");
}

TEST_F(WidgetsTest, InputFieldSubmitCleansTheTextThenEndsTheEdit) {
  rw::Handle<rw::ui::InputField> field;
  rw::Handle<rw::ui::Text> shown;
  build([&](rw::Scene& s) {
    rw::GameObject& object = s.create("F");
    field = object.addComponent<rw::ui::InputField>().handleAs<rw::ui::InputField>();
    shown = s.create("Text", &object).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
  });
  // The text component is linked before the placeholder is set, so the placeholder shows at once.
  field->textComponent = shown;
  field->setPlaceholder("Company");
  EXPECT_EQ(shown->text, "Company");
  field->characterLimit = 5;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  field->onValueChanged.add([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.add([&](const std::string& t) { ends.push_back(t); });

  // The newline is dropped before the limit of 5 is applied, giving "Ringw". Cutting first would
  // have kept "Ring" and the newline, and ended as "Ring".
  field->submit("Ring\nway Transport");
  EXPECT_EQ(field->text(), "Ringw");
  EXPECT_EQ(shown->text, "Ringw");
  field->submit("Ringw");  // the same text ends another edit, with no change
  // The second submit adds nothing here but does add an end, so a listener on onEndEdit has to
  // cope with unchanged text.
  EXPECT_EQ(changes, std::vector<std::string>{"Ringw"});
  EXPECT_EQ(ends, (std::vector<std::string>{"Ringw", "Ringw"}));
  field->setText("");
  EXPECT_EQ(shown->text, "Company");
  EXPECT_EQ(ends.size(), 2U);  // a plain change ends no edit
}

}  // namespace
}  // namespace ringway::testing
