/*
 * Checks that handles to objects and components become empty once their target is destroyed, and
 * stay empty when its storage is used again. The tests create targets in a live scene, keep
 * handles to them, destroy the targets at once, at the end of a frame or along with the whole
 * engine, and then test the old handles.
 */
#include <gmock/gmock.h>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class Other : public rw::Component {
 public:
  /// Never added to an object: only the cast to it is tried.
  [[maybe_unused]] static constexpr std::string_view TypeName = "Other";
};

class HandleTest : public EngineFixture {
 protected:
  rw::Scene& liveScene() {
    // The scene is empty, and each call loads it afresh, so a test calls this once per engine and
    // keeps the reference.
    loadScene("S", [](rw::Scene&) {});
    return *engine().scenes().active();
  }
  std::vector<std::string> journal;
};

TEST_F(HandleTest, ComponentHandleEmptiesAtTheEndOfTheFrameItWasDestroyedIn) {
  rw::GameObject& object = liveScene().create("o");
  rw::Handle<Recorder> rec = object.addComponent<Recorder>(journal, "r").handleAs<Recorder>();
  rw::Handle<rw::Component> base = rec;
  engine().destroy(*rec);
  // The destruction is still pending, so the component can be reached until the frame ends.
  EXPECT_TRUE(rec);
  frames(1);
  EXPECT_FALSE(rec);
  EXPECT_FALSE(base);
  EXPECT_FALSE(base.isNull()) << "empty because its target is gone, not because it never had one";
  EXPECT_TRUE(object.handle()) << "the object outlives its component";
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
}

#if defined(RINGWAY_ASSERTS)
using HandleDeathTest = HandleTest;

TEST_F(HandleDeathTest, ReachingThroughAHandleWhoseTargetIsGoneStopsWithTheReason) {
  // This style starts the test program anew for the death check instead of carrying on in a forked
  // copy, which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  rw::GameObject& object = liveScene().create("o");
  rw::Handle<Recorder> rec = object.addComponent<Recorder>(journal, "r").handleAs<Recorder>();
  engine().destroy(*rec);
  frames(1);
  EXPECT_DEATH((void)rec->gameObject(), "a handle was used after its target was destroyed");
}

TEST_F(HandleDeathTest, AParentFromAnotherSceneIsRefused) {
  rw::GameObject& kept = liveScene().create("kept");
  // Without this the parent would go away with its scene, and the check would meet a dead object
  // instead of a live one in the wrong scene.
  engine().keepAcrossScenes(kept);
  loadScene("T", [](rw::Scene&) {});
  EXPECT_DEATH(engine().scenes().active()->create("child", &kept), "parent must be in the same scene");
}
#endif

TEST_F(HandleTest, CastsNarrowOnlyToTheRealType) {
  rw::GameObject& object = liveScene().create("o");
  rw::Handle<rw::Component> base = object.addComponent<Recorder>(journal, "r").handle();
  EXPECT_TRUE(rw::handleCast<Recorder>(base));
  // A cast to a type the component does not have gives an empty handle, so callers can test the
  // result.
  EXPECT_FALSE(rw::handleCast<Other>(base));
  EXPECT_TRUE(rw::handleCast<Recorder>(base) == base);
  EXPECT_FALSE(rw::Handle<Recorder>());
  EXPECT_TRUE(rw::Handle<Recorder>().isNull());
}

TEST_F(HandleTest, ReusedSlotsNeverReviveOldHandles) {
  rw::Scene& scene = liveScene();
  std::vector<rw::ObjectHandle> oldObjects;
  std::vector<rw::Handle<Recorder>> oldComponents;
  for (int i = 0; i < 20; ++i) {
    rw::GameObject& o = scene.create("o" + std::to_string(i));
    oldComponents.push_back(o.addComponent<Recorder>(journal, "r").handleAs<Recorder>());
    oldObjects.push_back(o.handle());
    // Destroying at once inside the loop frees the slot before the next object is made, so the
    // same slots can be handed out again and again.
    engine().destroyImmediate(o);
  }
  rw::GameObject& survivor = scene.create("survivor");
  rw::Handle<Recorder> live = survivor.addComponent<Recorder>(journal, "r").handleAs<Recorder>();
  for (std::size_t i = 0; i < oldObjects.size(); ++i) {
    EXPECT_FALSE(oldObjects[i]) << i;
    EXPECT_FALSE(oldComponents[i]) << i;
    // An old handle must differ from the survivor's even if both refer to the same slot.
    EXPECT_FALSE(oldObjects[i] == survivor.handle()) << i;
  }
  EXPECT_EQ(live.get(), survivor.getComponent<Recorder>());
}

TEST_F(HandleTest, HandlesOfAGoneEngineStayEmptyWhenTheNextEngineReusesItsTable) {
  rw::GameObject& object = liveScene().create("o");
  rw::ObjectHandle oldObject = object.handle();
  rw::Handle<Recorder> oldComponent = object.addComponent<Recorder>(journal, "r").handleAs<Recorder>();
  // The engine goes away while the handles are still held, so testing them must not depend on it
  // being alive.
  engine_.reset();
  EXPECT_FALSE(oldObject);
  EXPECT_FALSE(oldComponent);

  engine_ = std::make_unique<rw::Engine>(platform_, *prefs_, 1);
  rw::GameObject& fresh = liveScene().create("fresh");
  rw::Handle<Recorder> freshComponent = fresh.addComponent<Recorder>(journal, "r").handleAs<Recorder>();
  // The handles are tested again now that new objects exist, since an entry in use once more is
  // what could bring an old handle back to life.
  EXPECT_FALSE(oldObject);
  EXPECT_FALSE(oldComponent);
  EXPECT_TRUE(freshComponent);
}

}  // namespace
}  // namespace ringway::testing
