/*
 * Drives the scene manager through plain and asynchronous loads and reads the outcome from a
 * shared journal of strings that recorder components write to. The fixture first makes one scene
 * live and registers a second in three build steps, so a load has something to tear down and
 * something to build. A load request changes nothing by itself; the tests call `frames` to let it
 * take effect and then compare the active scene, the handle to the old recorder and the journal.
 * The later tests cover refused names, objects kept across a change and a direct load that
 * overtakes an asynchronous one.
 */
#include <gmock/gmock.h>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

// Waits before its first note, so starting the routine writes nothing until it is resumed. Each
// resumption then adds one entry, which lets a test count resumed frames.
rw::Routine everyFrame(rw::Handle<Recorder> self) {
  for (;;) {
    co_await rw::NextFrame{};
    self->note("routine");
  }
}

class SceneManagerTest : public EngineFixture {
 protected:
  /// Scene "Old" with recorder "old" is live; "New" is registered in three build steps.
  void SetUp() override {
    loadScene("Old", [this](rw::Scene& s) {
      old = s.create("old").addComponent<Recorder>(journal, "old").handleAs<Recorder>();
    });
    engine().scenes().add("New",
                          std::vector<rw::SceneBuildStep>{
                              [this](rw::Scene& s) { s.create("n1").addComponent<Recorder>(journal, "n1"); },
                              [this](rw::Scene& s) { s.create("n2").addComponent<Recorder>(journal, "n2"); },
                              [](rw::Scene& s) { s.create("n3"); },
                          });
    // Drops what "old" wrote while its scene came up, so the exact journal comparisons begin with
    // the load under test.
    journal.clear();
  }

  std::vector<std::string> journal;
  rw::Handle<Recorder> old;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheStartOfTheNextFrame) {
  engine().scenes().load("New");
  EXPECT_EQ(engine().scenes().activeName(), "Old");
  EXPECT_TRUE(old);
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "New");
  EXPECT_FALSE(old);
  // The old scene is torn down completely before anything new wakes. The new one then goes phase
  // by phase, not object by object: both awakes, then both enables, starts, updates and lates.
  // "n3" has no recorder and so leaves no entry.
  EXPECT_THAT(journal,
              ElementsAre("old:disable", "old:destroy", "n1:awake", "n2:awake", "n1:enable", "n2:enable",
                          "n1:start", "n2:start", "n1:update", "n2:update", "n1:late", "n2:late"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  std::shared_ptr<rw::AsyncLoad> load = engine().scenes().loadAsync("New");
  ASSERT_NE(load, nullptr);
  // Has to be set before the first frame: otherwise the load would be free to activate once its
  // build steps are through.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress(), 0.0F);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    progress.push_back(load->progress());
  }
  // One build step runs per frame and the three share 0.9, so each adds 0.3. Frames four and five
  // have nothing left to build and stay at 0.9; the last tenth comes with activation.
  EXPECT_THAT(progress,
              ElementsAre(::testing::FloatEq(0.3F), ::testing::FloatEq(0.6F), ::testing::FloatEq(0.9F),
                          ::testing::FloatEq(0.9F), ::testing::FloatEq(0.9F)));
  EXPECT_FALSE(load->done());
  EXPECT_EQ(engine().scenes().activeName(), "Old");
  EXPECT_TRUE(old);
  EXPECT_EQ(engine().find("n1"), nullptr) << "a scene being built is not searched";
  EXPECT_THAT(journal, ::testing::Each(::testing::StartsWith("old:"))) << "nothing of the new scene runs yet";

  load->allowSceneActivation = true;
  journal.clear();
  frames(1);
  EXPECT_EQ(load->progress(), 1.0F);
  EXPECT_TRUE(load->done());
  EXPECT_EQ(engine().scenes().activeName(), "New");
  EXPECT_FALSE(old);
  EXPECT_NE(engine().find("n3"), nullptr);
  EXPECT_THAT(journal, ::testing::IsSupersetOf({"old:destroy", "n1:awake", "n2:start"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
  engine().scenes().load("Nope");
  EXPECT_EQ(engine().scenes().loadAsync("Nope"), nullptr);
  // Two errors, one from `load` and one from `loadAsync`; the handle is null for the latter, so
  // callers must check it.
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Scene 'Nope' couldn't be loaded"), 2U);
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "Old");
  EXPECT_TRUE(old);

  engine().scenes().load("New");
  engine().scenes().load("Nope");
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "New") << "a refused request does not cancel a valid one";
}

TEST_F(SceneManagerTest, KeptObjectsKeepRunningAcrossSceneChanges) {
  rw::Scene& scene = *engine().scenes().active();
  rw::GameObject& keeper = scene.create("keeper");
  rw::GameObject& child = scene.create("child", &keeper);
  auto kept = keeper.addComponent<Recorder>(journal, "k").handleAs<Recorder>();
  // At half time scale a frame advances game time by half of this period, so the tick falls due
  // about every second frame. That is why two frames are asked for at least one tick, but exactly
  // two updates.
  kept->invokeRepeating("Tick", 0.0F, FrameSeconds);
  kept->startRoutine("loop", everyFrame(kept));
  engine().keepAcrossScenes(keeper);
  // Refused with a warning because "child" has a parent. It still survives the change, since it
  // travels with "keeper".
  engine().keepAcrossScenes(child);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "Only root objects can be kept"), 1U);
  engine().setTimeScale(0.5F);

  engine().scenes().load("New");
  frames(1);
  // Leaves out the frame of the scene change itself, so the counts below cover exactly two frames
  // in "New".
  journal.clear();
  frames(2);
  EXPECT_EQ(engine().scenes().activeName(), "New");
  EXPECT_TRUE(kept);
  EXPECT_NE(engine().findAny("/keeper/child"), nullptr);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "k:update"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "k:routine"), 2);
  EXPECT_GE(std::count(journal.begin(), journal.end(), "k:tick"), 1);
  EXPECT_EQ(engine().timeScale(), 0.5F) << "the time scale survives a scene change";
}

TEST_F(SceneManagerTest, DirectLoadOverridesAnAsyncLoadInProgress) {
  std::shared_ptr<rw::AsyncLoad> load = engine().scenes().loadAsync("New");
  frames(1);
  engine().scenes().add("Other", [](rw::Scene& s) { s.create("o"); });
  engine().scenes().load("Other");
  // Enough frames for the two remaining build steps of "New", so the asynchronous load would have
  // shown up here had it not been dropped.
  frames(5);
  EXPECT_EQ(engine().scenes().activeName(), "Other");
  EXPECT_EQ(engine().find("n1"), nullptr);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("n"))));
}

}  // namespace
}  // namespace ringway::testing
