#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/clip_cache.hpp"
#include "engine/audio/voice_bank.hpp"
#include "engine/core/engine.hpp"

namespace rw::audio {

class AudioDevice;
class AudioSource;

enum class AudioMode : std::uint8_t {
  /// Windowed and offscreen runs: an SDL device (or the silent "dummy" driver) mixes the voices.
  Device,
  /// Headless runs: nothing is mixed and no device is opened; voices keep time on the frame clock
  /// and every play is recorded.
  Headless,
};

/// One play of a source, as recorded in headless runs.
struct PlayedSound {
  /// The clip's name (its path for a loaded clip).
  std::string clip;
  ObjectHandle object;
  /// The object's name when it played (the handle reads empty once the object is gone).
  std::string objectName;
  /// The mixer group it played through.
  std::string group;
  /// The gain it was first heard at (source, group and listener volume, distance; 0 is silent):
  /// as first mixed (at the end of the frame it started in), so a level or mute set before that
  /// counts, as it does for what is heard.
  float gain = 0.0F;
  /// Unscaled seconds since the engine started (sound runs in real time, whatever the time scale).
  double time = 0.0;
  std::uint64_t frame = 0;
  /// The source that played it, for the end-of-frame gain.
  Handle<AudioSource> source;
};

/// The engine's sound: the mixer, the clip cache, the global listener volume and the voices that
/// audio sources play on. Once a frame (in the render place) it gives each playing voice its gain
/// from source volume, group volume, listener volume and distance, and frees the voices whose
/// sound has ended.
///
/// The game thread never waits for the mixing thread: see `VoiceBank`.
class AudioSystem : public EngineSystem {
 public:
  AudioSystem(Engine& engine, AudioMode mode, std::filesystem::path assetFolder);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  [[nodiscard]] AudioMode mode() const { return mode_; }
  /// The SDL driver mixing the sound; empty when nothing is mixed.
  [[nodiscard]] std::string driver() const;

  [[nodiscard]] AudioMixer& mixer() { return *mixer_; }
  [[nodiscard]] MixerHandle mixerHandle() const { return mixer_; }
  [[nodiscard]] ClipCache& clips() { return clips_; }

  /// Scales everything heard, 0..1; global to the run (it survives scene changes).
  [[nodiscard]] float listenerVolume() const { return listenerVolume_; }
  /// Values beyond 0..1 are held at its ends; a value that is not a number is refused (logged).
  void setListenerVolume(float volume);
  /// The object positioned sounds are heard from; with none, every sound is at full volume.
  void setListener(ObjectHandle listener) { listener_ = listener; }

  /// Every play so far in a headless run, oldest first.
  [[nodiscard]] const std::vector<PlayedSound>& played() const { return played_; }
  void clearPlayed() {
    played_.clear();
    playedMark_ = 0;
    mixedPlays_ = 0;
  }
  /// Plays from here on are the recent ones; earlier ones stay in `played`.
  void markPlayed() { playedMark_ = played_.size(); }
  /// Index in `played` of the first recent play (see `markPlayed`).
  [[nodiscard]] std::size_t playedMark() const { return playedMark_; }

  /// The gain a source's voice gets now (source volume, group, listener volume, distance).
  [[nodiscard]] float gainOf(const AudioSource& source) const;

  // --- used by AudioSource ---
  void play(AudioSource& source);
  void stop(AudioSource& source);
  [[nodiscard]] bool isPlaying(const AudioSource& source) const;

  void render() override;

 private:
  [[nodiscard]] std::string_view groupOf(const AudioSource& source);
  int acquireVoice();
  void releaseVoice(int voice);
  void advanceClock();

  Engine& engine_;
  AudioMode mode_;
  std::shared_ptr<AudioMixer> mixer_;
  ClipCache clips_;
  float listenerVolume_ = 1.0F;
  ObjectHandle listener_;
  std::array<Handle<AudioSource>, VoiceBank::Capacity> owners_;
  /// Every clip handed to the mixing thread, kept until the device has closed.
  std::set<std::shared_ptr<const AudioClip>> retained_;
  std::set<std::string, std::less<>> unknownGroups_;
  bool reportedFull_ = false;
  std::vector<PlayedSound> played_;
  std::size_t playedMark_ = 0;
  /// Plays before this index have had their gain taken at a mix.
  std::size_t mixedPlays_ = 0;
  double clockFrames_ = 0.0;
  // The bank goes after the device, whose callback reads it until the device closes.
  VoiceBank bank_;
  std::unique_ptr<AudioDevice> device_;
};

/// Adds the audio system to `engine` (once: a second call returns the first system). Relative clip
/// paths are taken from `assetFolder`.
AudioSystem& installAudio(Engine& engine, AudioMode mode, std::filesystem::path assetFolder = {});

/// The clip at `path` through the engine's clip cache; null (and nothing loaded) when the engine
/// has no audio system or the clip cannot be loaded.
[[nodiscard]] std::shared_ptr<const AudioClip> loadClip(Engine& engine, std::string_view path);

}  // namespace rw::audio
