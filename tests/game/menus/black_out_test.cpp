/*
 * Builds two objects in one scene, each with a different hide component, and calls each
 * component's hide operation by its string name. Both calls return no value, and each leaves the
 * object that carries the component inactive.
 */
#include "game/menus/black_out.hpp"

#include <gtest/gtest.h>

#include "game/menus/black_out_controller.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class BlackOutTest : public UiFixture {};

TEST_F(BlackOutTest, BothHideOperationsDeactivateTheirOwnObject) {
  rw::ObjectHandle overlay, second;
  build([&](rw::Scene& s) {
    overlay = s.create("BlackOut").handle();
    overlay->addComponent<BlackOut>();
    second = s.create("BlackOutPanel").handle();
    second->addComponent<BlackOutController>();
  });
  EXPECT_FALSE(overlay->getComponent<BlackOut>()->call("HideBO").has_value());
  EXPECT_FALSE(second->getComponent<BlackOutController>()->call("HideBlackOUT").has_value());
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(second->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
