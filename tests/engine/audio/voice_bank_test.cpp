/*
 * Drives a bank of voices by hand, with no audio device, and compares the mixed samples with
 * values worked out in advance. Tests start voices on clips with known contents, then call mix or
 * advance, which move every playing voice forward by the number of frames asked for. Position,
 * pitch and gain carry over from one call to the next, so the order and sizes of the calls are
 * part of each expectation.
 */
#include "engine/audio/voice_bank.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <vector>

namespace ringway::testing {
namespace {

using rw::audio::AudioClip;
using rw::audio::MixChannels;
using rw::audio::VoiceBank;

/// A clip whose frame n holds n + 1 on the left and -(n + 1) on the right, scaled by `unit`.
std::shared_ptr<const AudioClip> ramp(std::size_t frames, float unit = 0.01F) {
  // Samples are interleaved left then right, and the opposite signs make the two channels
  // distinguishable.
  std::vector<float> samples;
  for (std::size_t n = 0; n < frames; ++n) {
    samples.push_back(unit * static_cast<float>(n + 1));
    samples.push_back(-unit * static_cast<float>(n + 1));
  }
  return std::make_shared<const AudioClip>("ramp", std::move(samples));
}

/// The left channel of `frames` mixed frames.
std::vector<float> mixLeft(VoiceBank& bank, std::size_t frames) {
  // The buffer starts out full of 99 so that a mix which added to the old contents, or left silent
  // frames untouched, would show up.
  std::vector<float> out(frames * MixChannels, 99.0F);
  bank.mix(out);
  std::vector<float> left;
  for (std::size_t f = 0; f < frames; ++f) {
    left.push_back(out[f * MixChannels]);
  }
  return left;
}

using ::testing::ElementsAre;
using ::testing::FloatEq;

class VoiceBankTest : public ::testing::Test {
 protected:
  VoiceBank bank;
  // Voices are started with a raw pointer, so the fixture holds the owning one to keep the clip
  // alive while it is mixed.
  std::shared_ptr<const AudioClip> clip = ramp(3);
};

TEST_F(VoiceBankTest, NonLoopingVoicePlaysOnceThenEndsAndLeavesSilence) {
  bank.start(0, clip.get(), false, 1.0F);
  EXPECT_TRUE(bank.playing(0));
  EXPECT_THAT(mixLeft(bank, 5), ElementsAre(FloatEq(0.01F), FloatEq(0.02F), FloatEq(0.03F), 0.0F, 0.0F));
  EXPECT_FALSE(bank.playing(0));
  EXPECT_THAT(mixLeft(bank, 2), ElementsAre(0.0F, 0.0F));
}

TEST_F(VoiceBankTest, PitchReadsBetweenFramesAndChangesHowLongTheClipLasts) {
  bank.setPitch(0, 0.5F);
  bank.start(0, clip.get(), false, 1.0F);
  // Half speed reads positions 0, 0.5, 1, 1.5, 2 and 2.5, blending neighbouring frames. Position
  // 2.5 has no frame after it, so the last one is held, and at 3 the clip is over.
  EXPECT_THAT(mixLeft(bank, 7), ElementsAre(FloatEq(0.01F), FloatEq(0.015F), FloatEq(0.02F), FloatEq(0.025F),
                                            FloatEq(0.03F), FloatEq(0.03F), 0.0F));
  EXPECT_FALSE(bank.playing(0));

  const auto six = ramp(6);
  const auto nine = ramp(9);
  bank.setPitch(0, 2.0F);
  bank.start(0, six.get(), true, 1.0F);  // a loop at double speed: every other frame, wrapping
  // The positions are 0, 2 and 4, and then 6 wraps back to 0 in a clip of six frames.
  EXPECT_THAT(mixLeft(bank, 4), ElementsAre(FloatEq(0.01F), FloatEq(0.03F), FloatEq(0.05F), FloatEq(0.01F)));

  bank.setPitch(0, std::numeric_limits<float>::quiet_NaN());  // plays as recorded
  bank.setPitch(1, 100.0F);                                   // held at the top
  bank.start(1, nine.get(), false, 1.0F);
  bank.stop(0);
  // Voice 0 is stopped so that voice 1 is heard alone. It reads frames 0, 4 and 8, which means the
  // pitch of 100 was held at 4.
  EXPECT_THAT(mixLeft(bank, 3), ElementsAre(FloatEq(0.01F), FloatEq(0.05F), FloatEq(0.09F)));
}

TEST_F(VoiceBankTest, LoopingVoiceWrapsAndKeepsPlayingUntilStopped) {
  bank.start(0, clip.get(), true, 1.0F);
  EXPECT_THAT(mixLeft(bank, 7), ElementsAre(FloatEq(0.01F), FloatEq(0.02F), FloatEq(0.03F), FloatEq(0.01F),
                                            FloatEq(0.02F), FloatEq(0.03F), FloatEq(0.01F)));
  EXPECT_TRUE(bank.playing(0));
  bank.stop(0);
  EXPECT_FALSE(bank.playing(0));
  EXPECT_THAT(mixLeft(bank, 2), ElementsAre(0.0F, 0.0F));
}

TEST_F(VoiceBankTest, StartingAgainRestartsFromTheBeginning) {
  bank.start(0, clip.get(), false, 1.0F);
  // Two of the three frames are used up here, so a voice that merely carried on would give 0.03
  // next instead of 0.01.
  mixLeft(bank, 2);
  bank.start(0, clip.get(), false, 1.0F);
  EXPECT_THAT(mixLeft(bank, 2), ElementsAre(FloatEq(0.01F), FloatEq(0.02F)));
}

TEST_F(VoiceBankTest, AnEndedStartDoesNotHideALaterOne) {
  bank.start(0, clip.get(), false, 1.0F);
  mixLeft(bank, 4);
  ASSERT_FALSE(bank.playing(0));
  bank.start(0, clip.get(), false, 1.0F);
  EXPECT_TRUE(bank.playing(0));  // before the mixer has even seen it
}

TEST_F(VoiceBankTest, VoicesAddUpAndTheSumIsHeldWithinFullScale) {
  const auto loud = std::make_shared<const AudioClip>("loud", std::vector<float>(4 * MixChannels, 0.7F));
  const auto low = std::make_shared<const AudioClip>("low", std::vector<float>(4 * MixChannels, -0.7F));
  bank.start(0, loud.get(), false, 1.0F);
  bank.start(1, clip.get(), false, 0.5F);
  std::vector<float> out(2 * MixChannels);
  bank.mix(out);
  // The quieter voice adds half its ramp: 0.7 + 0.5 * 0.01 = 0.705 on the left and 0.7 - 0.005 =
  // 0.695 on the right.
  EXPECT_THAT(out, ElementsAre(FloatEq(0.705F), FloatEq(0.695F), FloatEq(0.71F), FloatEq(0.69F)));

  // Voice 0 still has two frames left, so two loud voices now overlap and their 1.4 has to be cut
  // to 1.
  bank.start(2, loud.get(), false, 1.0F);
  bank.mix(out);
  EXPECT_THAT(out, ElementsAre(1.0F, 1.0F, 1.0F, 1.0F));

  VoiceBank other;
  other.start(0, low.get(), false, 1.0F);
  other.start(1, low.get(), false, 1.0F);
  other.mix(out);
  EXPECT_THAT(out, ElementsAre(-1.0F, -1.0F, -1.0F, -1.0F));
}

TEST_F(VoiceBankTest, GainChangesRampAcrossOneBuffer) {
  const auto flat = std::make_shared<const AudioClip>("flat", std::vector<float>(100 * MixChannels, 1.0F));
  bank.start(0, flat.get(), false, 1.0F);
  // The first buffer is already at full gain, so the gain given to start applies at once, without
  // a ramp.
  EXPECT_THAT(mixLeft(bank, 2), ElementsAre(1.0F, 1.0F));
  bank.setGain(0, 0.0F);
  // The change from 1 to 0 is spread over the four frames of this buffer in steps of 0.25. Frame f
  // gets 1 - f / 4, so the new gain is first met in full by the buffer after it. A sudden jump
  // would be heard as a click.
  EXPECT_THAT(mixLeft(bank, 4), ElementsAre(FloatEq(1.0F), FloatEq(0.75F), FloatEq(0.5F), FloatEq(0.25F)));
  EXPECT_THAT(mixLeft(bank, 2), ElementsAre(0.0F, 0.0F));
}

TEST_F(VoiceBankTest, AdvanceMovesTimeWithoutSound) {
  bank.start(0, clip.get(), false, 1.0F);
  bank.advance(2);
  EXPECT_TRUE(bank.playing(0));
  bank.advance(1);
  EXPECT_FALSE(bank.playing(0));
}

TEST_F(VoiceBankTest, AMissingOrEmptyClipEndsAtOnceEvenWhenLooping) {
  const auto empty = std::make_shared<const AudioClip>("empty", std::vector<float>{});
  // Looping needs at least one frame to wrap to. With none, the voice has to end, or the mixer
  // would have nowhere to go.
  bank.start(0, nullptr, true, 1.0F);
  bank.start(1, empty.get(), true, 1.0F);
  bank.advance(1);
  EXPECT_FALSE(bank.playing(0));
  EXPECT_FALSE(bank.playing(1));
}

}  // namespace
}  // namespace ringway::testing
