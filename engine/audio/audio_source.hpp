#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/spatial_gain.hpp"
#include "engine/core/component.hpp"

namespace rw::audio {

class AudioSystem;

/// Plays a clip from a scene object through one of the mixer's groups.
///
/// Playing needs the engine's audio system (`installAudio`); without one, `play` does nothing.
/// Disabling the source, deactivating its object or destroying it stops what it plays.
class AudioSource : public Component {
 public:
  static constexpr std::string_view TypeName = "AudioSource";
  static void describe(TypeBuilder<AudioSource>& type);

  std::shared_ptr<const AudioClip> clip;
  /// Plays `clip` as soon as the source is enabled with one.
  bool playOnAwake = true;
  bool loop = false;
  /// 0..1 (held in that range when mixed).
  float volume = 1.0F;
  /// Playback rate, 0.1..4 (1 as recorded; 2 an octave up); may change while playing.
  float pitch = 1.0F;
  /// The mixer group it plays through, by name; empty for Master.
  std::string outputGroup;
  SpatialSettings spatial;

  /// Plays `clip` from its start, restarting it if it was playing. A disabled source does not
  /// play (a warning is logged).
  void play();
  void stop();
  /// True from `play` until the clip ends (never, when looping) or `stop`.
  [[nodiscard]] bool isPlaying() const;
  /// Whether `play` started the clip in the current frame (so a second sound for the same event
  /// can stand aside).
  [[nodiscard]] bool startedThisFrame() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  /// The voice this source plays on, while it has one.
  int voice_ = -1;
  /// The frame of the last start, plus one (0: never started).
  std::uint64_t startedFrame_ = 0;
};

}  // namespace rw::audio
