/*
 * Tests the ring sound of SoundManager and the static `Instance` through which the manager is
 * found. `loadLevel` loads a scene and hands back what `Instance` then refers to, so the tests
 * depend on the manager having registered itself during the load.
 */
#include "game/audio/sound_manager.hpp"

#include <gmock/gmock.h>

#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioSource;
using ::testing::ElementsAre;

class SoundManagerTest : public AudioFixture {
 protected:
  rw::Handle<SoundManager> loadLevel(const std::string& scene, bool clipped) {
    loadScene(scene, [clipped](rw::Scene& s) {
      auto& m = s.create("SoundManager").addComponent<SoundManager>();
      if (clipped) {
        m.ringCollectAudioClip = clip("ring", 48000);
      }
    });
    return SoundManager::Instance;
  }
};

TEST_F(SoundManagerTest, TheRingSourceIsMadeAtStartAndPlaysAndStopsOnRequest) {
  const auto manager = loadLevel("Level", true);
  ASSERT_TRUE(manager);
  AudioSource* ring = manager->ringCollectAudioSource.get();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->clip, manager->ringCollectAudioClip);
  EXPECT_FALSE(ring->isPlaying());

  manager->ringCollectSound(true);
  EXPECT_TRUE(ring->isPlaying());
  // The call by name passes its argument as a list of values; `false` must stop the sound just as
  // the direct call would.
  manager->call("ringCollectSound", std::vector<rw::Value>{false});
  EXPECT_FALSE(ring->isPlaying());
  // Stopping adds no entry, so the start is the only one.
  EXPECT_THAT(playedClips(), ElementsAre("ring"));
}

TEST_F(SoundManagerTest, WithoutAClipThereIsNoSourceAndRequestsAreIgnored) {
  const auto manager = loadLevel("Level", false);
  EXPECT_FALSE(manager->ringCollectAudioSource);
  manager->ringCollectSound(true);
  manager->ringCollectSound(false);
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(SoundManagerTest, InstanceIsTheManagerWokenLastAndReadsEmptyOnceItIsGone) {
  const auto first = loadLevel("First", true);
  // This load replaces the scene of `first`, whose handle then reads empty instead of dangling.
  const auto second = loadLevel("Second", true);
  EXPECT_FALSE(first);  // its scene was replaced
  EXPECT_TRUE(second);
  EXPECT_EQ(SoundManager::Instance, second);

  engine().scenes().active()->create("Extra").addComponent<SoundManager>();
  // No frame is run in between: the added component must take over `Instance` at once.
  EXPECT_NE(SoundManager::Instance, second);

  engine().destroyImmediate(SoundManager::Instance->gameObject());
  EXPECT_FALSE(SoundManager::Instance);
}

}  // namespace
}  // namespace ringway::testing
