#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.hpp"

namespace rw::audio {

/// The sounds being played, shared between the game thread and the mixing thread without locks,
/// so neither ever waits for the other.
///
/// The game thread owns the commands: it writes a voice's clip, loop flag and gain, then
/// publishes a start or stop under a new serial number. The mixing thread notices the new serial
/// at its next buffer, and reports back the serial of each start that has played to its end.
/// Clips are read by raw pointer on the mixing thread: whoever starts a voice keeps its clip alive
/// until the mixing has stopped for good.
class VoiceBank {
 public:
  static constexpr std::size_t Capacity = 64;

  // --- game thread ---
  /// Starts `clip` on `voice` from its beginning (restarting it if it was playing).
  void start(std::size_t voice, const AudioClip* clip, bool loop, float gain);
  void stop(std::size_t voice);
  void setGain(std::size_t voice, float gain);
  void setLoop(std::size_t voice, bool loop);
  /// Playback rate: 1 plays the clip as it is, 2 an octave up and twice as fast. Held in
  /// `MinPitch`..`MaxPitch`; a new start keeps the voice's last pitch.
  void setPitch(std::size_t voice, float pitch);
  static constexpr float MinPitch = 0.1F;
  static constexpr float MaxPitch = 4.0F;
  /// The last start has neither been stopped nor played to its end.
  [[nodiscard]] bool playing(std::size_t voice) const;

  // --- mixing thread (or the game thread when nothing is mixed) ---
  /// Adds every playing voice into `out` (interleaved, `MixChannels` to a frame, overwritten), and
  /// holds the sum within -1..1. A gain change ramps across the buffer instead of stepping.
  void mix(std::span<float> out);
  /// Moves every playing voice on by `frames` without producing samples.
  void advance(std::size_t frames);

 private:
  struct Control {
    std::atomic<const AudioClip*> clip{nullptr};
    std::atomic<bool> loop{false};
    std::atomic<float> gain{0.0F};
    std::atomic<float> pitch{1.0F};
    /// serial << 1 | 1 for a start, serial << 1 for a stop.
    std::atomic<std::uint32_t> command{0};
    /// Serial of the last start that played to its end.
    std::atomic<std::uint32_t> ended{0};
  };
  /// The mixing thread's own view of a voice.
  struct Cursor {
    std::uint32_t serial = 0;
    bool active = false;
    const AudioClip* clip = nullptr;
    std::size_t frame = 0;
    /// Between `frame` and the next one, when playing at a pitch other than 1.
    double fraction = 0.0;
    float gain = 0.0F;
  };

  void publish(std::size_t voice, bool start);
  /// Picks up a new command; false when the voice has nothing to play.
  bool refresh(std::size_t voice);
  /// Moves the cursor on by `frames` (mixing into `out` when given), wrapping or ending the voice.
  void run(std::size_t voice, std::size_t frames, float* out);
  /// The same at a pitch other than 1: reads between the clip's frames.
  void runPitched(std::size_t voice, std::size_t frames, float* out, float pitch);

  std::array<Control, Capacity> controls_;
  std::array<Cursor, Capacity> cursors_;
  /// The game thread's last command per voice.
  std::array<std::uint32_t, Capacity> commands_{};
};

}  // namespace rw::audio
