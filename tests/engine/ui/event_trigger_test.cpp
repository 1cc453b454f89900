#include "engine/ui/event_trigger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr glm::vec2 OnArea{200, 200};
constexpr glm::vec2 OnButton{200, 500};
constexpr glm::vec2 Outside{900, 600};

/// A touch area with a button drawn over part of it, the layout of a look-around screen.
class EventTriggerTest : public UiFixture {
 protected:
  EventTriggerTest() {
    build([this](rw::Scene& s) {
      rw::GameObject& root = canvasRoot(s);
      rw::GameObject& area = box(root, "Area", {300, 300}, {600, 600});
      area.addComponent<rw::ui::Image>();
      trigger = area.addComponent<rw::ui::EventTrigger>().handleAs<rw::ui::EventTrigger>();
      rw::GameObject& over = box(root, "Button", OnButton, {100, 100});
      over.addComponent<rw::ui::Image>();
      over.addComponent<rw::ui::Button>();
    });
    trigger->onPointerDown.add([this] { events.emplace_back("down"); });
    trigger->onPointerUp.add([this] { events.emplace_back("up"); });
  }
  rw::Handle<rw::ui::EventTrigger> trigger;
  std::vector<std::string> events;
};

TEST_F(EventTriggerTest, DownOnTheAreaAndUpWhereverThePointerIsThen) {
  pointerDown(OnArea);
  EXPECT_EQ(events, (std::vector<std::string>{"down"}));
  pointerMove(Outside);
  pointerUp(Outside);  // released off the area: the press still ends
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

  // Presses that begin elsewhere (off the area, or on the control over it) tell it nothing.
  pointerDown(Outside);
  pointerUp(OnArea);
  pointerDown(OnButton);
  pointerUp(OnArea);
  EXPECT_EQ(events.size(), 2U);
}

TEST_F(EventTriggerTest, AnAreaHiddenWhileHeldEndsThePress) {
  pointerDown(OnArea);
  trigger->gameObject().setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  pointerUp(OnArea);
  EXPECT_EQ(events.size(), 2U) << "no second release";
}

}  // namespace
}  // namespace ringway::testing
