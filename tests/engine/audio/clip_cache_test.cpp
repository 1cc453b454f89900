/*
 * Checks that the clip cache turns WAV files into float clips in the mix format, gives the same
 * clip back for each spelling of a path, and remembers failures as well as successes. The small
 * writers below assemble a WAV file byte by byte, so a test puts its input into the fixture's
 * temporary directory first and then loads it by a name relative to that directory. The last test
 * reads the game's own sounds from the source tree instead.
 */
#include "engine/audio/clip_cache.hpp"

#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

using ::testing::Each;
using ::testing::FloatNear;

// WAV numbers are little-endian, so the low byte goes first whatever the byte order of the host:
// 0x1234 is written as 34 12.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFFU);
  out += static_cast<char>(v >> 8U);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFFU));
  put16(out, static_cast<std::uint16_t>(v >> 16U));
}

/// Writes a 16-bit PCM WAV file.
void writeWav(const std::filesystem::path& file, int channels, int rate,
              const std::vector<std::int16_t>& samples) {
  // The vector holds interleaved values for all channels together, so two bytes per element is the
  // whole size and the channel count must not be multiplied in again.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 gives 36, plus
  // the sample data.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (std::int16_t s : samples) {
    put16(out, static_cast<std::uint16_t>(s));
  }
  std::ofstream(file, std::ios::binary) << out;
}

class ClipCacheTest : public ::testing::Test {
 protected:
  // Members are built in this order and the cache is given the log and the directory's path, so it
  // has to stay last.
  TempDir dir;
  rw::Log log;
  rw::audio::ClipCache cache{log, dir.path()};
};

TEST_F(ClipCacheTest, MonoFilesAreConvertedToTheMixFormatOnBothChannels) {
  writeWav(dir.path() / "half.wav", 1, rw::audio::MixRate, std::vector<std::int16_t>(480, 16384));
  const auto clip = cache.load("half.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 480U);
  EXPECT_EQ(clip->samples().size(), 480U * rw::audio::MixChannels);
  // Full scale is 32768, so a stored 16384 reads as 0.5.
  EXPECT_THAT(clip->samples(), Each(FloatNear(0.5F, 1e-4F)));
  EXPECT_EQ(clip->name(), (dir.path() / "half.wav").string());
}

TEST_F(ClipCacheTest, OtherRatesAreResampledKeepingTheirLength) {
  writeWav(dir.path() / "slow.wav", 2, 22050, std::vector<std::int16_t>(std::size_t{2} * 2205, 8192));
  const auto clip = cache.load("slow.wav");
  ASSERT_NE(clip, nullptr);
  // 2205 frames at 22050 Hz last 0.1 s, and the tolerance leaves room for a resampler that rounds
  // the number of frames.
  EXPECT_NEAR(clip->seconds(), 0.1, 0.002);
}

TEST_F(ClipCacheTest, EachPathLoadsOnceWhetherRelativeOrAbsolute) {
  writeWav(dir.path() / "a.wav", 1, rw::audio::MixRate, {100, 200});
  const auto first = cache.load("a.wav");
  EXPECT_EQ(cache.load((dir.path() / "a.wav").string()), first);
  EXPECT_EQ(cache.load("./a.wav"), first);
  EXPECT_EQ(cache.size(), 1U);
}

TEST_F(ClipCacheTest, MissingAndUnreadableClipsAreLoggedOnceWithTheirPathAndReadAsNone) {
  std::ofstream(dir.path() / "junk.wav") << "not a sound";
  // Six failing loads must leave two log lines, which holds just when a failure is remembered too.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(cache.load("sounds/missing.wav"), nullptr);
    EXPECT_EQ(cache.load("junk.wav"), nullptr);
  }
  ASSERT_EQ(log.lines().size(), 2U);
  EXPECT_EQ(log.count(rw::LogLevel::Error, (dir.path() / "sounds/missing.wav").string()), 1U);
  EXPECT_EQ(log.count(rw::LogLevel::Error, (dir.path() / "junk.wav").string()), 1U);
}

TEST(ShippedSounds, EveryClipOfTheGameLoads) {
  rw::Log log;
  rw::audio::ClipCache cache(log, std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets");
  for (const char* name : {"click", "ring", "nitro", "welcome", "music"}) {
    SCOPED_TRACE(name);
    const auto clip = cache.load(std::string("sounds/") + name + ".wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->seconds(), 0.02);
    EXPECT_LT(clip->seconds(), 10.0);
  }
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace ringway::testing
