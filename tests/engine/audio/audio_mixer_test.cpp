/*
 * Checks the mixer's rules for volumes in decibels: names match exactly, finite values are held
 * between -80 and 20, and a refused call logs an error and leaves the levels as they were. A
 * parameter sets the level of its own group, which decibelsToGain turns into a linear factor. Each
 * fixture test gets a new log and mixer, so its line counts start from zero.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioMixer;

class AudioMixerTest : public ::testing::Test {
 protected:
  rw::Log log;
  // Members are built in declaration order, so log has to stay above the mixer that takes it.
  AudioMixer mixer{log};
};

TEST_F(AudioMixerTest, BothExposedParametersStartAtZeroDecibels) {
  // An unknown name would give an empty optional, which does not equal 0.0F, so this also shows
  // that the parameter exists.
  EXPECT_EQ(mixer.getFloat("MusicVolume"), 0.0F);
  EXPECT_EQ(mixer.getFloat("EffectsVolume"), 0.0F);
  EXPECT_TRUE(log.lines().empty());
}

struct SetCase {
  const char* name;
  float given;
  float kept;
};

class AudioMixerSetTest : public AudioMixerTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(AudioMixerSetTest, ValuesAreKeptWithinTheMixersRangeAndDriveOnlyTheirGroup) {
  const SetCase& c = GetParam();
  ASSERT_TRUE(mixer.setFloat("EffectsVolume", c.given));
  EXPECT_FLOAT_EQ(*mixer.getFloat("EffectsVolume"), c.kept);
  EXPECT_FLOAT_EQ(mixer.groupGain("Effects"), AudioMixer::decibelsToGain(c.kept));
  EXPECT_FLOAT_EQ(mixer.groupGain("Music"), 1.0F);
  EXPECT_EQ(mixer.getFloat("MusicVolume"), 0.0F);
  EXPECT_TRUE(log.lines().empty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerSetTest,
                         ::testing::Values(SetCase{"Zero", 0.0F, 0.0F}, SetCase{"Quieter", -12.5F, -12.5F},
                                           SetCase{"Louder", 6.0F, 6.0F}, SetCase{"Bottom", -80.0F, -80.0F},
                                           SetCase{"BelowBottom", -200.0F, -80.0F},
                                           SetCase{"AboveTop", 45.0F, 20.0F}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioMixerTest, UnknownParametersAreRefusedWithALogLineAndChangeNothing) {
  EXPECT_FALSE(mixer.setFloat("MasterVolume", -10.0F));
  EXPECT_FALSE(mixer.getFloat("musicvolume").has_value());  // names are case-sensitive
  // Reading an unknown name logs as well, hence two lines from one write and one read.
  ASSERT_EQ(log.lines().size(), 2U);
  EXPECT_EQ(log.count(rw::LogLevel::Error, "no exposed parameter 'MasterVolume'"), 1U);
  EXPECT_EQ(log.count(rw::LogLevel::Error, "no exposed parameter 'musicvolume'"), 1U);
  EXPECT_FLOAT_EQ(mixer.groupGain("Master"), 1.0F);
}

TEST_F(AudioMixerTest, AValueThatIsNotANumberIsRefusedAndTheOldOneKept) {
  mixer.setFloat("MusicVolume", -6.0F);
  EXPECT_FALSE(mixer.setFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
  // Infinity is refused, not cut to the top of the range as 45 is.
  EXPECT_FALSE(mixer.setFloat("MusicVolume", std::numeric_limits<float>::infinity()));
  EXPECT_EQ(mixer.getFloat("MusicVolume"), -6.0F);
  EXPECT_EQ(log.count(rw::LogLevel::Error, "MusicVolume"), 2U);
}

TEST_F(AudioMixerTest, GroupsAreMusicAndEffectsUnderMaster) {
  EXPECT_TRUE(mixer.hasGroup("Master"));
  EXPECT_TRUE(mixer.hasGroup("Music"));
  EXPECT_TRUE(mixer.hasGroup("Effects"));
  EXPECT_FALSE(mixer.hasGroup("Voice"));
  mixer.setFloat("MusicVolume", -80.0F);
  EXPECT_EQ(mixer.groupGain("Music"), 0.0F);
  EXPECT_FLOAT_EQ(mixer.groupGain("Voice"), 1.0F);  // unknown groups play as Master
}

TEST(DecibelsToGain, FollowsTwentyLogTenAndIsSilentAtTheBottom) {
  EXPECT_FLOAT_EQ(AudioMixer::decibelsToGain(0.0F), 1.0F);
  // -6.0206 / 20 is about -0.30103, and 10 to that power is 0.5.
  EXPECT_NEAR(AudioMixer::decibelsToGain(-6.0206F), 0.5F, 1e-5F);
  EXPECT_FLOAT_EQ(AudioMixer::decibelsToGain(20.0F), 10.0F);
  // The formula alone would give 0.0001 here; the bottom of the range is true silence instead.
  EXPECT_EQ(AudioMixer::decibelsToGain(-80.0F), 0.0F);
}

}  // namespace
}  // namespace ringway::testing
