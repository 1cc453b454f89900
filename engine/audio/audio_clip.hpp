#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rw::audio {

/// The one sample format everything is mixed in: clips are converted to it when they load, and
/// the device is opened with it (SDL converts to the hardware's own format behind the device).
inline constexpr int MixRate = 48000;
inline constexpr std::size_t MixChannels = 2;

/// A sound ready to mix: interleaved 32-bit float samples in the mix format. Immutable once made,
/// so the mixing thread may read it while the game thread holds it too.
class AudioClip {
 public:
  /// `samples` are interleaved, `MixChannels` to a frame; a trailing partial frame is dropped.
  AudioClip(std::string name, std::vector<float> samples);

  /// Where the clip came from (its path for loaded clips); records and log lines show it.
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::vector<float>& samples() const { return samples_; }
  [[nodiscard]] std::size_t frames() const { return samples_.size() / MixChannels; }
  [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / MixRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace rw::audio
