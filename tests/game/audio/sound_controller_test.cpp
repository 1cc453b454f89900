/*
 * Checks which source a SoundController ends up with when its scene loads, and what a click then
 * plays. Each test picks a mix of clip and scene-made source through `build`, which leaves the
 * component in `controller`. Clicks go in through `ButtonClick`, directly or by name, and are
 * judged by the clip names the audio fixture has recorded.
 */
#include "game/audio/sound_controller.hpp"

#include <gmock/gmock.h>

#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioSource;
using ::testing::ElementsAre;

class SoundControllerTest : public AudioFixture {
 protected:
  /// Loads a scene with a controller; `clipped` gives it a clip, `editorSource` a source of its own.
  void build(bool clipped, bool editorSource) {
    loadScene("S", [this, clipped, editorSource](rw::Scene& s) {
      rw::GameObject& o = s.create("Sounds");
      auto& c = o.addComponent<SoundController>();
      // The clip is assigned after addComponent has returned, so a controller that picked its
      // source any earlier would miss it.
      if (clipped) {
        c.ButtonAudioClip = clip("click", 100);
      }
      if (editorSource) {
        rw::GameObject& holder = s.create("EditorSource");
        auto& source = holder.addComponent<AudioSource>();
        // Otherwise the scene load could play "editor" by itself and spoil the list of played
        // clips.
        source.playOnAwake = false;
        source.clip = clip("editor", 100);
        c.ButtonAudioSource = source.handleAs<AudioSource>();
      }
      controller = c.handleAs<SoundController>();
    });
  }
  rw::Handle<SoundController> controller;
};

TEST_F(SoundControllerTest, AGivenClipGetsAStoppedOneShotSourceOnTheControllersObject) {
  build(true, true);
  AudioSource* source = controller->ButtonAudioSource.get();
  ASSERT_NE(source, nullptr);
  // With both set, the clip wins: the source is compared by address of its object, which rules out
  // the one on "EditorSource".
  EXPECT_EQ(&source->gameObject(), &controller->gameObject());
  EXPECT_EQ(source->clip, controller->ButtonAudioClip);
  EXPECT_FALSE(source->playOnAwake);
  EXPECT_FALSE(source->loop);
  EXPECT_EQ(source->spatial.rolloff, rw::audio::RolloffMode::Linear);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().played().empty());

  controller->ButtonClick();
  EXPECT_THAT(playedClips(), ElementsAre("click"));
}

TEST_F(SoundControllerTest, WithoutAClipTheSourceSetInTheSceneIsKept) {
  build(false, true);
  ASSERT_TRUE(controller->ButtonAudioSource);
  EXPECT_EQ(controller->ButtonAudioSource->gameObject().name(), "EditorSource");
  controller->call("ButtonClick");
  EXPECT_THAT(playedClips(), ElementsAre("editor"));
}

TEST_F(SoundControllerTest, WithNeitherClipNorSourceAClickDoesNothing) {
  build(false, false);
  controller->ButtonClick();
  EXPECT_TRUE(audio().played().empty());
  EXPECT_EQ(controller->gameObject().getComponent<AudioSource>(), nullptr);
}

// The second click must add a second entry, so a click during playback may not be dropped.
TEST_F(SoundControllerTest, AClickWhileTheClickPlaysStartsItAgain) {
  build(true, false);
  controller->ButtonClick();
  frames(1);
  controller->ButtonClick();
  EXPECT_THAT(playedClips(), ElementsAre("click", "click"));
}

}  // namespace
}  // namespace ringway::testing
