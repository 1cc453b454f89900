#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {
class Log;
}

namespace rw::audio {

/// Output groups every source can be routed to. Music and Effects feed Master.
inline constexpr std::string_view MasterGroup = "Master";
inline constexpr std::string_view MusicGroup = "Music";
inline constexpr std::string_view EffectsGroup = "Effects";

/// Exposed parameters: the volume of the Music and Effects groups, in decibels.
inline constexpr std::string_view MusicVolumeParameter = "MusicVolume";
inline constexpr std::string_view EffectsVolumeParameter = "EffectsVolume";

/// The game's mixer: a fixed tree of groups, each with a volume in decibels, and the names under
/// which two of those volumes are exposed. Used on the game thread only; the audio system turns
/// the group gains into each voice's gain once a frame.
class AudioMixer {
 public:
  /// Volumes are kept within this range; at the bottom a group is silent.
  static constexpr float MinDecibels = -80.0F;
  static constexpr float MaxDecibels = 20.0F;

  /// Refusals are written to `log`, which must outlive the mixer.
  explicit AudioMixer(Log& log);

  /// Sets an exposed parameter. An unknown name or a value that is not a number is refused with a
  /// log line (false); values beyond the range are held at its ends.
  bool setFloat(std::string_view parameter, float decibels);
  /// The exposed parameter's value; an unknown name is refused with a log line.
  [[nodiscard]] std::optional<float> getFloat(std::string_view parameter) const;

  [[nodiscard]] bool hasGroup(std::string_view group) const;
  /// The linear gain of `group` with every group it feeds; 1 for an unknown name (as Master at 0 dB).
  [[nodiscard]] float groupGain(std::string_view group) const;

  /// 10^(dB/20), and exactly 0 at `MinDecibels` and below.
  [[nodiscard]] static float decibelsToGain(float decibels);

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float decibels = 0.0F;
  };
  struct Exposed {
    std::string name;
    int group = 0;
  };
  [[nodiscard]] int groupIndex(std::string_view name) const;
  [[nodiscard]] const Exposed* exposed(std::string_view parameter) const;

  Log& log_;
  std::vector<Group> groups_;
  std::vector<Exposed> exposed_;
};

/// How components refer to the mixer: reads empty once the audio system that owns it is gone.
using MixerHandle = std::weak_ptr<AudioMixer>;

}  // namespace rw::audio
