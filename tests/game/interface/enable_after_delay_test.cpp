/*
 * Checks that hidden objects appear once the delay is over and that an empty handle in the list is
 * tolerated.
 */
#include "game/interface/enable_after_delay.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class EnableAfterDelayTest : public UiFixture {};

TEST_F(EnableAfterDelayTest, ShowsItsObjectsAfterTheDelayOfGameTime) {
  rw::ObjectHandle shown;
  build([&](rw::Scene& s) {
    shown = s.create("Later").handle();
    shown->setActive(false);
    auto& e = s.create("Delay").addComponent<EnableAfterDelay>();
    e.Delay = 2.0F;
    e.Objects = {shown, rw::ObjectHandle()};
  });
  // At 64 frames a second, 2 s are 128 frames: still hidden after 127, shown one later.
  step(127);
  EXPECT_FALSE(shown->activeSelf());
  step();
  EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
