#include "content/menu_back_steps.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

rw::GameObject* below(const rw::GameObject& root, const std::string& name) {
  for (const rw::ObjectHandle& child : root.children()) {
    if (rw::GameObject* object = child.get()) {
      if (object->name() == name) {
        return object;
      }
      if (rw::GameObject* found = below(*object, name)) {
        return found;
      }
    }
  }
  return nullptr;
}

class MenuBackStepsTest : public testing::MenuSceneFixture {};

// A renamed panel or button would leave the back key hiding a panel without its closing rules
// (or doing nothing): every step the built menu holds names a closer under its panel.
TEST_F(MenuBackStepsTest, EveryPanelOfTheMenuHasItsCloserUnderIt) {
  open("MainMenu");
  int found = 0;
  for (const BackStep& step : content::mainMenuBackSteps()) {
    const rw::GameObject* panel = engine().findAny(step.panel);
    if (panel == nullptr) {
      continue;  // a dialog made from a template, only while it is open
    }
    ++found;
    if (!step.closer.empty()) {
      EXPECT_NE(below(*panel, step.closer), nullptr) << step.panel << " has no " << step.closer;
    } else {
      EXPECT_NE(engine().findAny(step.receiver), nullptr) << step.panel << ": no " << step.receiver;
    }
  }
  EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace ringway
