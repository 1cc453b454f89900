/*
 * Plays sources through a headless audio system and checks what was recorded, how loud it was and
 * when it ended. A call to play() takes a voice and adds a record at once, while the gain is
 * filled in by the mix of the next frame, so tests that read a recorded gain run a frame first.
 * Time moves only through frames(), in ticks that carry a whole number of sample frames, which
 * makes the end of a clip exact. The last tests use a plain engine to cover a missing system, a
 * second install and loading from a folder.
 */
#include "engine/audio/audio_system.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioSource;
using ::testing::ElementsAre;

// Frames of 1/64 s carry exactly 750 sample frames at 48 kHz.
constexpr float Frame = 1.0F / 64.0F;
// 48,000 / 64 = 750, with no remainder to build up over many ticks.
constexpr std::size_t FramesPerTick = 750;

// The clip lasts three ticks, and the tests below count on that length. With playOnAwake off, the
// list of plays is still empty when a test begins.
class AudioSystemTest : public AudioFixture {
 protected:
  AudioSystemTest() {
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& o = s.create("Speaker");
      source = o.addComponent<AudioSource>().handleAs<AudioSource>();
      source->playOnAwake = false;
      source->clip = clip("beep", 3 * FramesPerTick);
      speaker = o.handle();
    });
  }
  rw::Handle<AudioSource> source;
  rw::ObjectHandle speaker;
};

TEST_F(AudioSystemTest, HeadlessPlaysAreRecordedWithClipObjectGroupAndTime) {
  frames(2, Frame);
  source->outputGroup = "Effects";
  source->play();
  ASSERT_EQ(audio().played().size(), 1U);
  const rw::audio::PlayedSound& p = audio().played().front();
  EXPECT_EQ(p.clip, "beep");
  EXPECT_EQ(p.object, speaker);
  EXPECT_EQ(p.objectName, "Speaker");
  EXPECT_EQ(p.group, "Effects");
  // No frame has run since play(), so the record must carry the clock and frame number of the call
  // itself.
  EXPECT_DOUBLE_EQ(p.time, engine().time().unscaledTime);
  EXPECT_EQ(p.frame, engine().frameCount());
  EXPECT_TRUE(audio().driver().empty());

  // A source that names no group is recorded under "Master".
  source->outputGroup.clear();
  source->play();
  EXPECT_EQ(audio().played().back().group, "Master");
}

TEST_F(AudioSystemTest, EachPlayRecordsTheGainItIsFirstMixedAtAndAMarkSplitsOffTheRecentPlays) {
  source->outputGroup = "Effects";
  source->play();
  // The mark remembers how many plays there were, here one, so later plays can be told from
  // earlier ones.
  audio().markPlayed();
  audio().mixer().setFloat("EffectsVolume", -6.0206F);
  source->play();
  // The first mix for both plays. The level was lowered after the first play() but before this
  // frame, so both are recorded at half gain.
  frames(1, Frame);
  ASSERT_EQ(audio().played().size(), 2U);
  EXPECT_FLOAT_EQ(audio().played()[0].gain, 0.5F) << "both were first mixed at -6 dB";
  EXPECT_NEAR(audio().played()[1].gain, 0.5F, 1e-5F);
  EXPECT_EQ(audio().playedMark(), 1U);

  // Muted after the press but before the frame's mix: nothing was heard.
  source->play();
  audio().setListenerVolume(0.0F);
  frames(1, Frame);
  EXPECT_EQ(audio().played().back().gain, 0.0F);
  EXPECT_NEAR(audio().played()[1].gain, 0.5F, 1e-5F) << "plays already mixed keep their gain";
  audio().setListenerVolume(1.0F);
  // Clearing has to reset the mark too, or it would point past the end of the empty list.
  audio().clearPlayed();
  EXPECT_EQ(audio().playedMark(), 0U);
}

TEST_F(AudioSystemTest, ASoundPlaysForItsLengthOnTheUnscaledClockWhateverTheTimeScale) {
  // Game time stands still, so only the unscaled clock can bring the three-tick clip to its end.
  engine().setTimeScale(0.0F);
  source->play();
  frames(2, Frame);
  EXPECT_TRUE(source->isPlaying());
  frames(1, Frame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSystemTest, LoopingKeepsPlayingUntilStopped) {
  source->loop = true;
  source->play();
  // Ten ticks take the three-tick clip past its end three times; the passes add no records, so one
  // play is still listed below.
  frames(10, Frame);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().played().size(), 1U);
}

TEST_F(AudioSystemTest, PlayingAgainRestartsTheClip) {
  source->play();
  frames(2, Frame);
  source->play();
  // Four ticks have passed since the first play(), one more than the clip lasts. It still sounds
  // because the second play() began it again and only two ticks have gone since.
  frames(2, Frame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_THAT(playedClips(), ElementsAre("beep", "beep"));
}

TEST_F(AudioSystemTest, ASourceWithoutClipPlaysNothing) {
  source->clip = nullptr;
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(AudioSystemTest, DisablingDeactivatingOrDestroyingTheSourceStopsIt) {
  // Looping rules out that the clip simply ran out, so a stop can only come from the change being
  // tested.
  source->loop = true;
  source->play();
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());

  // With playOnAwake off, enabling does not start the sound again, so each part calls play()
  // itself.
  source->setEnabled(true);
  source->play();
  speaker->setActive(false);
  EXPECT_FALSE(source->isPlaying());

  speaker->setActive(true);
  source->play();
  rw::GameObject& other = engine().scenes().active()->create("Other");
  auto& second = other.addComponent<AudioSource>();
  second.clip = clip("other", 100 * FramesPerTick);
  second.play();
  // The destroyed source can no longer be asked, so a second one, with a clip of 100 ticks, shows
  // that mixing goes on and other voices are left alone.
  engine().destroyImmediate(*source);
  frames(1, Frame);
  EXPECT_TRUE(second.isPlaying());
}

TEST_F(AudioSystemTest, ADisabledSourceRefusesToPlayWithAWarning) {
  source->setEnabled(false);
  source->play();
  EXPECT_FALSE(source->isPlaying());
  // The refusal comes before anything is recorded, so the list holds only sounds that got a voice.
  EXPECT_TRUE(audio().played().empty());
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "disabled audio source on 'Speaker'"), 1U);
}

TEST_F(AudioSystemTest, PlayOnAwakePlaysWhenASourceIsEnabledWithAClip) {
  // playOnAwake is left at its default here. The clip and group are set while the scene is being
  // built, and the record shows that both were in place when the sound started.
  loadScene("Music", [](rw::Scene& s) {
    auto& music = s.create("Music").addComponent<AudioSource>();
    music.clip = clip("music", FramesPerTick);
    music.loop = true;
    music.outputGroup = "Music";
  });
  ASSERT_EQ(audio().played().size(), 1U);
  EXPECT_EQ(audio().played().front().clip, "music");
  EXPECT_EQ(audio().played().front().group, "Music");
}

TEST_F(AudioSystemTest, GainCombinesSourceGroupListenerAndDistance) {
  source->volume = 0.5F;
  source->outputGroup = "Music";
  // gainOf works from the current settings, so neither play() nor a frame is needed. Music and the
  // listener are still at full level, which leaves the source's own 0.5.
  EXPECT_FLOAT_EQ(audio().gainOf(*source), 0.5F);

  audio().mixer().setFloat("MusicVolume", -6.0206F);
  EXPECT_NEAR(audio().gainOf(*source), 0.25F, 1e-5F);
  audio().mixer().setFloat("EffectsVolume", -80.0F);  // another group's level changes nothing here
  EXPECT_NEAR(audio().gainOf(*source), 0.25F, 1e-5F);

  audio().setListenerVolume(0.0F);
  EXPECT_EQ(audio().gainOf(*source), 0.0F);
  audio().setListenerVolume(1.0F);

  rw::GameObject& ear = engine().scenes().active()->create("Ear");
  ear.transform().setPosition({5.0F, 0.0F, 0.0F});
  audio().setListener(ear.handle());
  source->spatial = {1.0F, rw::audio::RolloffMode::Linear, 0.0F, 10.0F};
  // The source is at the origin and the ear 5 away, half of the linear range of 10, so 0.5 * 0.5 *
  // 0.5 = 0.125.
  EXPECT_NEAR(audio().gainOf(*source), 0.125F, 1e-5F);
  source->volume = 7.0F;  // held at full volume
  // The volume counts as 1, giving 1 * 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(audio().gainOf(*source), 0.25F, 1e-5F);
}

TEST_F(AudioSystemTest, ListenerVolumeIsHeldWithinZeroAndOneAndRefusesNonNumbers) {
  audio().setListenerVolume(2.0F);
  EXPECT_EQ(audio().listenerVolume(), 1.0F);
  audio().setListenerVolume(-1.0F);
  EXPECT_EQ(audio().listenerVolume(), 0.0F);
  // Not a number fails every comparison, so limits alone can't be relied on to catch it. The
  // volume stays at the 0 set before.
  audio().setListenerVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(audio().listenerVolume(), 0.0F);
  // Only the refused value is logged as an error; the two that were brought into range are not.
  EXPECT_EQ(log().count(rw::LogLevel::Error, "listener volume"), 1U);
}

TEST_F(AudioSystemTest, ListenerVolumeSurvivesSceneChanges) {
  audio().setListenerVolume(0.0F);
  // The volume belongs to the audio system and not to a scene, so a muted game stays muted after a
  // load.
  loadScene("Next", [](rw::Scene& s) { s.create("Empty"); });
  EXPECT_EQ(audio().listenerVolume(), 0.0F);
}

TEST_F(AudioSystemTest, AnUnknownGroupIsReportedOnceAndPlaysThroughMaster) {
  source->outputGroup = "Voices";
  source->play();
  // The second play shows that the warning comes once for the name and not once for each play.
  source->play();
  EXPECT_EQ(audio().played().back().group, "Master");
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "no group 'Voices'"), 1U);
}

TEST_F(AudioSystemTest, WhenEveryVoiceIsBusyFurtherSoundsAreSkippedWithOneWarning) {
  std::vector<AudioSource*> sources;
  rw::Scene& scene = *engine().scenes().active();
  // Makes Capacity + 3 sources. No frame runs, so no clip can end and free a voice, and the last
  // three are refused.
  for (std::size_t i = 0; i <= rw::audio::VoiceBank::Capacity + 2; ++i) {
    auto& s = scene.create("S" + std::to_string(i)).addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = clip("long", 100 * FramesPerTick);
    s.play();
    sources.push_back(&s);
  }
  // Refused sounds are not recorded, so the count stops at the capacity.
  EXPECT_EQ(audio().played().size(), rw::audio::VoiceBank::Capacity);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "sounds at once"), 1U);

  sources.front()->stop();  // a voice comes free
  // The last source was among those refused; it can play now without being set up again.
  sources.back()->play();
  EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(AudioSystemTest, EndedSoundsGiveTheirVoiceBack) {
  rw::Scene& scene = *engine().scenes().active();
  for (std::size_t i = 0; i < 3 * rw::audio::VoiceBank::Capacity; ++i) {
    auto& s = scene.create("S" + std::to_string(i)).addComponent<AudioSource>();
    s.playOnAwake = false;
    // Half a tick long, so the single frame after play() is enough to end it. The sources are
    // never stopped by hand, and three times the capacity only fits if ended voices are used
    // again.
    s.clip = clip("short", FramesPerTick / 2);
    s.play();
    frames(1, Frame);
  }
  EXPECT_EQ(audio().played().size(), 3 * rw::audio::VoiceBank::Capacity);
  EXPECT_EQ(log().count("sounds at once"), 0U);
}

// Starts from the plain engine fixture, because AudioFixture would already have installed a
// system.
class AudioInstallTest : public EngineFixture {};

TEST_F(AudioInstallTest, WithoutAnAudioSystemSourcesStaySilent) {
  loadScene("S", [](rw::Scene& s) {
    auto& source = s.create("Speaker").addComponent<AudioSource>();
    source.clip = std::make_shared<const rw::audio::AudioClip>("c", std::vector<float>(10, 0.1F));
  });
  auto* source = engine().findComponent<AudioSource>();
  // Playing with no system installed must do nothing, so scenes with sound can run in an engine
  // without audio.
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(rw::audio::loadClip(engine(), "sounds/click.wav"), nullptr);
}

TEST_F(AudioInstallTest, InstallingTwiceKeepsTheFirstSystem) {
  auto& first = rw::audio::installAudio(engine(), rw::audio::AudioMode::Headless, dir_.path());
  auto& second = rw::audio::installAudio(engine(), rw::audio::AudioMode::Device);
  // The second call hands back the existing system and ignores the mode it was given. A reference
  // taken from the first call therefore stays good.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.mode(), rw::audio::AudioMode::Headless);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "installed already"), 1U);
}

TEST_F(AudioInstallTest, LoadClipReadsFromTheAssetFolderGiven) {
  rw::audio::installAudio(engine(), rw::audio::AudioMode::Headless,
                          std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets");
  const auto clip = rw::audio::loadClip(engine(), "sounds/ring.wav");
  // Asserted, because two failed loads would both be null and pass the comparison below.
  ASSERT_NE(clip, nullptr);
  // The same pointer comes back while the first is still held, so the samples are shared and not
  // loaded into a second clip.
  EXPECT_EQ(rw::audio::loadClip(engine(), "sounds/ring.wav"), clip);
}

}  // namespace
}  // namespace ringway::testing
