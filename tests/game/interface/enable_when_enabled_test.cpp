/*
 * Checks the pair of components that show or hide other objects at the moment their own object
 * becomes enabled. Between such moments the targets can be switched freely.
 */
#include "game/interface/enable_when_enabled.hpp"

#include <gtest/gtest.h>

#include "game/interface/disable_when_enabled.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class EnableWhenEnabledTest : public UiFixture {};

TEST_F(EnableWhenEnabledTest, EachEnableShowsAndHidesItsObjects) {
  rw::ObjectHandle panel, on, off;
  build([&](rw::Scene& s) {
    on = s.create("On").handle();
    on->setActive(false);
    off = s.create("Off").handle();
    rw::GameObject& p = s.create("Panel");
    p.addComponent<EnableWhenEnabled>().ToEnable = {on, rw::ObjectHandle()};
    p.addComponent<DisableWhenEnabled>().ToDisable = {off, rw::ObjectHandle()};
    panel = p.handle();
  });
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  on->setActive(false);
  off->setActive(true);
  step();
  EXPECT_FALSE(on->activeSelf());  // only an enable switches them
  // Off and on again is needed, because the panel is already active and only a change to active
  // triggers the components.
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
