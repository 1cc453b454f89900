/*
 * Runs one parameterised test over the clip and source pairs of SoundHelpManager, and a plain test
 * with nothing set. `pairs()` describes each pair by pointers to members and an operation name, so
 * the same code can fill and play whichever one is tested. The fixture gives a clip to the pair
 * under test and scene-made sources to the others, so a button wired to the wrong pair shows up as
 * a wrong clip name.
 */
#include "game/audio/sound_help_manager.hpp"

#include <gmock/gmock.h>

#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioSource;
using ::testing::ElementsAre;

/// One of the four pairs: its fields and the operation that plays it.
struct Pair {
  const char* name;
  rw::Handle<AudioSource> SoundHelpManager::*source;
  std::shared_ptr<const rw::audio::AudioClip> SoundHelpManager::*clip;
  const char* operation;
};

// Builds a new list on each call. The copies differ in address, so pairs are told apart by their
// `source` member pointer.
std::vector<Pair> pairs() {
  return {
      {"CompanyProfile", &SoundHelpManager::CompanyProfileAudioSource,
       &SoundHelpManager::CompanyProfileAudioClip, "CompanyProfileButtonClick"},
      {"Paint", &SoundHelpManager::PaintAudioSource, &SoundHelpManager::PaintAudioClip, "PaintButtonClick"},
      {"Upgrade", &SoundHelpManager::UpgradeAudioSource, &SoundHelpManager::UpgradeAudioClip,
       "UpgradeButtonClick"},
      {"CarSelection", &SoundHelpManager::CarSelectionAudioSource, &SoundHelpManager::CarSelectionAudioClip,
       "CarSelectionButtonClick"},
  };
}

class SoundHelpManagerTest : public AudioFixture, public ::testing::WithParamInterface<Pair> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam() can be
  // used this early.
  SoundHelpManagerTest() {
    loadScene("S", [this](rw::Scene& s) {
      auto& m = s.create("MenuSounds").addComponent<SoundHelpManager>();
      // Only the pair under test gets a clip; the others keep a source set in the scene.
      for (const Pair& p : pairs()) {
        if (p.source == GetParam().source) {
          m.*p.clip = clip(p.name, 100);
        } else {
          auto& editor = s.create(std::string("Editor") + p.name).addComponent<AudioSource>();
          editor.playOnAwake = false;
          editor.clip = clip(std::string("editor") + p.name, 100);
          m.*p.source = editor.handleAs<AudioSource>();
        }
      }
      manager = m.handleAs<SoundHelpManager>();
    });
  }
  rw::Handle<SoundHelpManager> manager;
};

TEST_P(SoundHelpManagerTest, AClippedPairGetsItsOwnSourceAndEachButtonPlaysItsOwnSound) {
  const Pair& tested = GetParam();
  // The outer parentheses are needed, because `.*` binds more loosely than the `.` before get().
  AudioSource* made = ((*manager).*tested.source).get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->gameObject(), &manager->gameObject());
  EXPECT_FALSE(made->playOnAwake);
  EXPECT_EQ(made->spatial.rolloff, rw::audio::RolloffMode::Linear);

  for (const Pair& p : pairs()) {
    SCOPED_TRACE(p.name);
    // Cleared on each pass so that ElementsAre sees the sound of this button alone.
    audio().clearPlayed();
    EXPECT_FALSE(manager->call(p.operation).has_value());
    // With Paint under test, the Paint button must play "Paint" and the Upgrade button
    // "editorUpgrade".
    const std::string expected = p.source == tested.source ? p.name : std::string("editor") + p.name;
    EXPECT_THAT(playedClips(), ElementsAre(expected));
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, SoundHelpManagerTest, ::testing::ValuesIn(pairs()),
                         [](const auto& info) { return std::string(info.param.name); });

class SoundHelpManagerEmptyTest : public AudioFixture {};

TEST_F(SoundHelpManagerEmptyTest, PairsWithNeitherClipNorSourceStaySilent) {
  loadScene("S", [](rw::Scene& s) { s.create("MenuSounds").addComponent<SoundHelpManager>(); });
  auto* manager = engine().findComponent<SoundHelpManager>();
  manager->CompanyProfileButtonClick();
  manager->PaintButtonClick();
  manager->UpgradeButtonClick();
  manager->CarSelectionButtonClick();
  EXPECT_TRUE(audio().played().empty());
  EXPECT_EQ(manager->gameObject().getComponent<AudioSource>(), nullptr);
}

}  // namespace
}  // namespace ringway::testing
