/*
 * Checks that objects and components can be destroyed while the engine is in the middle of
 * updating or destroying others, without a callback being lost or repeated. Recorders write tagged
 * entries into a shared journal, and hooks set on chosen recorders do the destroying. Each test
 * clears the journal once its scene is up, runs a frame and then counts the entries.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Destruction requested from inside the engine's own passes and hooks.
class DestroyTest : public EngineFixture {
 protected:
  /// Root objects "a" to "d", each with a recorder of the same tag; `wire` sets up the named ones.
  void makeObjects(const std::function<void(Recorder&)>& wire) {
    loadScene("S", [&](rw::Scene& s) {
      for (const char* name : {"a", "b", "c", "d"}) {
        wire(s.create(name).addComponent<Recorder>(journal, name));
      }
    });
    // Loading the scene has already run its first frame, so the entries from that frame are
    // dropped before counting begins.
    journal.clear();
  }
  [[nodiscard]] long seen(const std::string& entry) const {
    return std::count(journal.begin(), journal.end(), entry);
  }

  std::vector<std::string> journal;
};

struct DuringUpdateCase {
  const char* name;
  const char* destroyer;  // whose update destroys
  const char* victim;     // which object it destroys at once
};

class DestroyDuringUpdateTest : public DestroyTest, public ::testing::WithParamInterface<DuringUpdateCase> {};

TEST_P(DestroyDuringUpdateTest, EverySurvivorStillGetsExactlyOneUpdateAndLateUpdate) {
  const DuringUpdateCase& c = GetParam();
  makeObjects([&](Recorder& r) {
    if (r.gameObject().name() == c.destroyer) {
      r.onUpdate = [victim = std::string(c.victim)](Recorder& self) {
        // Frame 1 passes while the scene loads, so waiting for frame 2 puts the destruction into
        // the frame that is counted.
        if (rw::GameObject* o = self.engine().find(victim); o != nullptr && self.engine().frameCount() == 2) {
          self.engine().destroyImmediate(*o);
        }
      };
    }
  });
  frames(1);
  for (const char* tag : {"a", "b", "c", "d"}) {
    const std::string t = tag;
    const bool survives = t != c.victim;
    // Objects update in the order they were created, which here is also alphabetical, so comparing
    // names tells who had its turn first. With "b" destroying, victim "a" has already had its
    // update, while "c" and "d" get none. A victim that destroys itself is in its own update at
    // that moment, so that one counts.
    const bool updatedBeforeDestroy = t == c.victim && (t == c.destroyer || t < std::string(c.destroyer));
    EXPECT_EQ(seen(t + ":update"), survives || updatedBeforeDestroy ? 1 : 0) << t;
    // Late updates come after all the updates, so a victim has none, whichever position it had.
    EXPECT_EQ(seen(t + ":late"), survives ? 1 : 0) << t;
  }
  EXPECT_EQ(seen(std::string(c.victim) + ":destroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Victims, DestroyDuringUpdateTest,
                         ::testing::Values(DuringUpdateCase{"earlier", "b", "a"},
                                           DuringUpdateCase{"itself", "b", "b"},
                                           DuringUpdateCase{"next", "b", "c"},
                                           DuringUpdateCase{"last", "b", "d"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestroyTest, DestroyImmediateFromADestroyHookDuringSceneUnload) {
  makeObjects([](Recorder& r) {
    if (r.gameObject().name() == "a") {
      r.onDestroyed = [](Recorder& self) {
        // Two objects vanish while the unload is still busy with "a". The unload must neither
        // destroy them again nor miss "d", which no hook touches.
        for (const char* name : {"b", "c"}) {
          if (rw::GameObject* o = self.engine().findAny(name)) {
            self.engine().destroyImmediate(*o);
          }
        }
      };
    }
  });
  engine().scenes().add("Next", [](rw::Scene&) {});
  engine().scenes().load("Next");
  frames(1);
  EXPECT_EQ(seen("a:destroy"), 1);
  EXPECT_EQ(seen("b:destroy"), 1);
  EXPECT_EQ(seen("c:destroy"), 1);
  EXPECT_EQ(seen("d:destroy"), 1);
}

TEST_F(DestroyTest, DestroyImmediateOfASiblingFromADestroyHook) {
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("o");
    auto& first = o.addComponent<Recorder>(journal, "first");
    o.addComponent<Recorder>(journal, "second");
    o.addComponent<Recorder>(journal, "third");
    first.onDestroyed = [](Recorder& self) {
      // This takes a sibling component away while the object that owns both is itself being
      // destroyed, so the sibling must not get a second destroy call.
      self.engine().destroyImmediate(*self.gameObject().components()[1]);
    };
    object = o.handle();
  });
  journal.clear();
  // This request waits until the end of the frame, so a frame has to run before the results are
  // checked. The handle is used afterwards because a reference to the object would no longer be
  // valid.
  engine().destroy(*object);
  frames(1);
  EXPECT_EQ(seen("first:destroy"), 1);
  EXPECT_EQ(seen("second:destroy"), 1);
  EXPECT_EQ(seen("third:destroy"), 1);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace ringway::testing
