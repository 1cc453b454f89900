#pragma once

#include <cstdint>
#include <string>

namespace rw {
class Log;
}

namespace rw::audio {

class VoiceBank;

/// The SDL audio device, mixing `bank` in SDL's callback on SDL's audio thread.
///
/// Opens the default device of the driver SDL picks (SDL_AUDIODRIVER chooses one). When no device
/// opens, it falls back to SDL's "dummy" driver, which runs the callback and discards the sound,
/// and writes exactly one log line saying so. Should even that fail, one error is logged and
/// `open()` is false: the owner then has to move the voices on itself.
class AudioDevice {
 public:
  AudioDevice(Log& log, VoiceBank& bank);
  /// Closes the device; the callback has returned for good when this ends.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  [[nodiscard]] bool open() const { return device_ != 0; }
  /// The SDL driver in use ("alsa", "pulseaudio", "dummy", ...), empty when nothing opened.
  [[nodiscard]] const std::string& driver() const { return driver_; }

 private:
  bool tryOpen(VoiceBank& bank);

  std::uint32_t device_ = 0;
  bool initialised_ = false;
  std::string driver_;
};

}  // namespace rw::audio
