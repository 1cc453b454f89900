/*
 * Opens audio devices under a chosen SDL driver and checks what they report, then plays a clip
 * through one. SDL takes the driver from the process environment, so ForcedDriver has to be in
 * place before a device is created. The last test leaves the mixing to SDL's own thread and polls
 * for the end of the sound.
 */
#include "engine/audio/audio_device.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

/// Forces SDL's choice of audio driver for one test, restoring what was there before.
class ForcedDriver {
 public:
  explicit ForcedDriver(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      // Copied into a string, because the setenv below may invalidate the pointer that getenv
      // returned.
      previous_ = old;
    }
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ForcedDriver() {
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  // A copy would restore the variable a second time, possibly over a driver forced since.
  ForcedDriver(const ForcedDriver&) = delete;
  ForcedDriver& operator=(const ForcedDriver&) = delete;

 private:
  // Empty means the variable was unset, which is not the same as set to an empty text and is
  // undone by unsetenv.
  std::optional<std::string> previous_;
};

TEST(AudioDevice, ADriverThatCannotOpenFallsBackToDummyWithExactlyOneLogLine) {
  const ForcedDriver forced("no-such-driver");
  rw::Log log;
  rw::audio::VoiceBank bank;
  const rw::audio::AudioDevice device(log, bank);
  EXPECT_TRUE(device.open());
  EXPECT_EQ(device.driver(), "dummy");
  // Asserted, because front() below needs a line to exist.
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.lines().front().level, rw::LogLevel::Warning);
  EXPECT_NE(log.lines().front().text.find("\"dummy\""), std::string::npos);
}

TEST(AudioDevice, TheDummyDriverAskedForOpensWithoutComplaint) {
  const ForcedDriver forced("dummy");
  rw::Log log;
  rw::audio::VoiceBank bank;
  const rw::audio::AudioDevice device(log, bank);
  EXPECT_TRUE(device.open());
  EXPECT_EQ(device.driver(), "dummy");
  EXPECT_TRUE(log.lines().empty());
}

class DeviceAudioTest : public EngineFixture {
 protected:
  // Built after the engine fixture but before the test body, where installAudio asks for the
  // device.
  ForcedDriver forced_{"dummy"};
};

TEST_F(DeviceAudioTest, TheDeviceCallbackMixesSoundsToTheirEndWithoutTheFrameLoop) {
  auto& audio = rw::audio::installAudio(engine(), rw::audio::AudioMode::Device);
  ASSERT_EQ(audio.driver(), "dummy");
  loadScene("S", [](rw::Scene& s) {
    auto& source = s.create("Speaker").addComponent<rw::audio::AudioSource>();
    source.playOnAwake = false;
    source.clip = std::make_shared<const rw::audio::AudioClip>(
        "short", std::vector<float>(rw::audio::MixRate / 100 * rw::audio::MixChannels, 0.1F));
  });
  auto* source = engine().findComponent<rw::audio::AudioSource>();
  source->play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(audio.played().empty());  // only headless runs record

  // The 10 ms clip ends on SDL's audio thread; allow that thread ample time to get to it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Ends at whichever comes first; the check after the loop then tells a finished clip from a
  // timeout.
  while (source->isPlaying() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace ringway::testing
