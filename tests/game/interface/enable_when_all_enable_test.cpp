/*
 * Checks a watcher that enables its targets once each object on its list is active. It looks again
 * on every frame, and goes away afterwards only if told to.
 */
#include "game/interface/enable_when_all_enable.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class EnableWhenAllEnableTest : public UiFixture {
 protected:
  // Leaves A active and B inactive, so B alone holds the watcher back. The empty handles in both
  // lists must be skipped, not counted as inactive.
  void watcher(bool selfDestruct, bool emptyCheckList = false) {
    build([&](rw::Scene& s) {
      rw::GameObject& parent = s.create("Parent");
      parent.setActive(false);  // a checked object counts when active itself, whatever its parent
      a = s.create("A", &parent).handle();
      b = s.create("B").handle();
      b->setActive(false);
      target = s.create("Target").handle();
      target->setActive(false);
      rw::GameObject& o = s.create("Watcher");
      auto& w = o.addComponent<EnableWhenAllEnable>();
      if (!emptyCheckList) {
        w.ToCheck = {a, b, rw::ObjectHandle()};
      }
      w.ToEnable = {target, rw::ObjectHandle()};
      w.SelfDestructAfter = selfDestruct;
      self = o.handle();
    });
  }
  rw::ObjectHandle a, b, target, self;
};

TEST_F(EnableWhenAllEnableTest, WaitsForEveryCheckedObjectThenEnablesAndGoes) {
  watcher(true);
  step(3);
  EXPECT_FALSE(target->activeSelf());
  b->setActive(true);
  step();
  EXPECT_TRUE(target->activeSelf());
  // The handle turns false once its object is destroyed.
  EXPECT_FALSE(self);
}

TEST_F(EnableWhenAllEnableTest, EmptyListCountsAsAllAndStaysWithoutSelfDestruct) {
  watcher(false, true);
  EXPECT_TRUE(target->activeSelf());
  target->setActive(false);
  step();
  EXPECT_TRUE(target->activeSelf());  // checked again on every frame
  EXPECT_TRUE(self);
}

TEST_F(EnableWhenAllEnableTest, DestroyedCheckedObjectsNoLongerHoldItBack) {
  watcher(false);
  // B was the only inactive object, so destroying it leaves just A, which is active, and the
  // target is enabled.
  engine().destroy(*b);
  step(2);
  EXPECT_TRUE(target->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
