/*
 * Pins down the order in which the engine calls component hooks, and how long objects and their
 * handles live. Tests build a scene through loadScene(), step it with frames(), and compare the
 * journal that their Recorder components share. loadScene() already runs the first frame, which is
 * why many tests clear the journal before the step they examine. Other tests check that handles
 * turn empty on destruction, that templates awake as a whole, and which lookups see inactive
 * objects.
 */
#include <gmock/gmock.h>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, SceneLoadAwakesAndEnablesEverythingBeforeAnyStart) {
  loadScene("S", [this](rw::Scene& s) {
    s.create("a").addComponent<Recorder>(journal, "a");
    s.create("b").addComponent<Recorder>(journal, "b");
    rw::GameObject& off = s.create("off");
    off.addComponent<Recorder>(journal, "off");
    off.setActive(false);
  });
  // Hooks run phase by phase across objects, not object by object. "off" had its component added
  // while still active, yet it leaves no entry, so awake waits until the whole scene is built.
  EXPECT_THAT(journal, ElementsAre("a:awake", "b:awake", "a:enable", "b:enable", "a:start", "b:start",
                                   "a:update", "b:update", "a:late", "b:late"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateAwakesAtOnceAndStartsNextFrame) {
  loadScene("S", [this](rw::Scene& s) {
    auto& parent = s.create("a").addComponent<Recorder>(journal, "a");
    parent.onUpdate = [this](Recorder& self) {
      // Frame 1 ran inside loadScene(), so this fires in the frame stepped below, and only once.
      if (self.engine().frameCount() == 2) {
        self.gameObject().addComponent<Recorder>(journal, "late-comer");
      }
    };
  });
  journal.clear();
  frames(1);
  // awake and enable happen inside addComponent(), in the middle of the update phase. The newcomer
  // gets no start, update or late update until the next frame.
  EXPECT_THAT(journal, ElementsAre("a:update", "late-comer:awake", "late-comer:enable", "a:late"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal,
              ElementsAre("late-comer:start", "a:update", "late-comer:update", "a:late", "late-comer:late"));
}

TEST_F(LifecycleTest, ActivationChangesNotifyEachTimeButAwakeAndStartOnce) {
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("a");
    o.addComponent<Recorder>(journal, "a");
    o.setActive(false);
    object = o.handle();
  });
  EXPECT_THAT(journal, IsEmpty()) << "an inactive object is not even awoken";
  // setActive() notifies at once, so the journal fills without a frame. Only the first activation
  // brings awake, and start waits for the next frame however often the object was toggled before
  // it.
  object->setActive(true);
  object->setActive(false);
  object->setActive(true);
  EXPECT_THAT(journal, ElementsAre("a:awake", "a:enable", "a:disable", "a:enable"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:start", "a:update", "a:late"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenFirstEnabled) {
  rw::Handle<Recorder> rec;
  loadScene("S", [&](rw::Scene& s) {
    auto& r = s.create("a").addComponent<Recorder>(journal, "a");
    // Disabling a component differs from deactivating its object: awake still runs, while enable,
    // start and the updates are held back until setEnabled(true).
    r.setEnabled(false);
    rec = r.handleAs<Recorder>();
  });
  EXPECT_THAT(journal, ElementsAre("a:awake"));
  journal.clear();
  rec->setEnabled(true);
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:enable", "a:start", "a:update", "a:late"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
  rw::ObjectHandle parent;
  rw::ObjectHandle child;
  rw::Handle<Recorder> rec;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& p = s.create("p");
    rw::GameObject& c = s.create("c", &p);
    rec = c.addComponent<Recorder>(journal, "c").handleAs<Recorder>();
    parent = p.handle();
    child = c.handle();
  });
  journal.clear();
  // Destroying the parent takes the child with it, but only at the end of the frame. The child
  // therefore still gets update and late update before its disable and destroy.
  engine().destroy(*parent);
  EXPECT_TRUE(child) << "still there until the frame ends";
  frames(1);
  EXPECT_THAT(journal, ElementsAre("c:update", "c:late", "c:disable", "c:destroy"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_FALSE(rec);
  EXPECT_EQ(engine().find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateAndSlotReuseKeepOldHandlesEmpty) {
  loadScene("S", [](rw::Scene&) {});
  rw::Scene& scene = *engine().scenes().active();
  rw::ObjectHandle first = scene.create("first").handle();
  // Unlike destroy(), this empties the handle before the call returns, with no frame in between.
  engine().destroyImmediate(*first);
  EXPECT_FALSE(first);
  rw::ObjectHandle second = scene.create("second").handle();
  EXPECT_FALSE(first) << "a reused slot must not revive an old handle";
  EXPECT_TRUE(second);
  // Handles must compare by more than their slot, or an old handle would equal the one that took
  // over its place.
  EXPECT_FALSE(first == second);
}

TEST_F(LifecycleTest, SceneChangeDestroysOldSceneAndHandlesOutliveEngine) {
  rw::Handle<Recorder> rec;
  loadScene("A", [&](rw::Scene& s) {
    rec = s.create("a").addComponent<Recorder>(journal, "a").handleAs<Recorder>();
  });
  loadScene("B", [](rw::Scene& s) { s.create("b"); });
  EXPECT_FALSE(rec);
  EXPECT_EQ(engine().scenes().activeName(), "B");
  // From here on only the handle may be used. Testing it must not reach into the engine that is
  // now gone.
  engine_.reset();
  EXPECT_FALSE(rec) << "a handle that outlives its engine reads empty";
}

TEST_F(LifecycleTest, InstantiatedTreeAwakesAfterItIsBuilt) {
  loadScene("S", [](rw::Scene&) {});
  rw::Template wheel = [this](rw::Scene& s, rw::GameObject* parent) -> rw::GameObject& {
    rw::GameObject& root = s.create("wheel", parent);
    auto& r = root.addComponent<Recorder>(journal, "root");
    // The hub is created after this component is added, so it can be found here only if awake is
    // put off until the template has returned. The entry follows "root:awake" because Recorder
    // writes its note before it runs the callback.
    r.onAwake = [this](Recorder& self) {
      journal.emplace_back(self.gameObject().findChild("hub") != nullptr ? "hub seen" : "hub missing");
    };
    s.create("hub", &root).addComponent<Recorder>(journal, "hub");
    return root;
  };
  engine().instantiate(wheel);
  // The whole tree awakes before any part of it is enabled. There is no start, because no frame
  // runs after instantiate().
  EXPECT_THAT(journal, ElementsAre("root:awake", "hub seen", "hub:awake", "root:enable", "hub:enable"));
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneChanges) {
  loadScene("A", [](rw::Scene& s) { s.create("keeper"); });
  // Without this call "keeper" would be destroyed along with scene A when B loads.
  engine().keepAcrossScenes(*engine().find("keeper"));
  loadScene("B", [](rw::Scene&) {});
  EXPECT_NE(engine().find("keeper"), nullptr);
}

TEST_F(LifecycleTest, QueriesSeeOnlyActiveObjectsExceptFindAny) {
  loadScene("S", [this](rw::Scene& s) {
    rw::GameObject& root = s.create("Canvas");
    rw::GameObject& pause = s.create("Pause", &root);
    pause.setTag("Screen");
    pause.addComponent<Recorder>(journal, "p");
    pause.setActive(false);
    s.create("Hud", &root).setTag("Screen");
  });
  EXPECT_EQ(engine().find("Pause"), nullptr);
  ASSERT_NE(engine().findAny("/Canvas/Pause"), nullptr);
  EXPECT_EQ(engine().findAny("/Canvas/Pause")->name(), "Pause");
  EXPECT_EQ(engine().findAny("/Pause"), nullptr) << "a path starts at a root";
  // Both objects carry the tag, but only "Hud" is active, so one is found.
  EXPECT_EQ(engine().findWithTag("Screen").size(), 1U);
  EXPECT_EQ(engine().findComponent<Recorder>(), nullptr);
  // The only Recorder sits on the inactive "Pause", so the lookup by type name reaches inactive
  // objects while the templated lookup above does not.
  EXPECT_NE(engine().findComponentByType("Recorder"), nullptr);
}

}  // namespace
}  // namespace ringway::testing
