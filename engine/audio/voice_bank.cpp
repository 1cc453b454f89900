/*
 * Plays clips on a fixed set of voices that two threads share through atomics. The control side
 * writes a voice's settings and publishes a numbered command; the mixing side picks it up in
 * refresh, keeps its position in a private cursor, and moves that cursor in run or runPitched. The
 * end of a clip travels back as the serial of the start that ended, which playing compares with
 * the latest command.
 */
#include "engine/audio/voice_bank.hpp"

#include <algorithm>
#include <cmath>

namespace rw::audio {

void VoiceBank::publish(std::size_t voice, bool start) {
  // The low bit holds start or stop and the rest the serial: a first start publishes 3 (serial 1),
  // and a stop after it publishes 4 (serial 2).
  const std::uint32_t serial = (commands_[voice] >> 1U) + 1U;
  commands_[voice] = (serial << 1U) | (start ? 1U : 0U);
  // The release store comes last and pairs with the acquire load in refresh, so a mixer that sees
  // the new command also sees the clip, loop flag and gain written before it.
  controls_[voice].command.store(commands_[voice], std::memory_order_release);
}

void VoiceBank::start(std::size_t voice, const AudioClip* clip, bool loop, float gain) {
  Control& c = controls_[voice];
  c.clip.store(clip, std::memory_order_relaxed);
  c.loop.store(loop, std::memory_order_relaxed);
  c.gain.store(gain, std::memory_order_relaxed);
  publish(voice, true);
}

void VoiceBank::stop(std::size_t voice) {
  // Only a stop as the last command is skipped; a voice whose clip ran out still has its start bit
  // set and gets a new serial.
  if ((commands_[voice] & 1U) != 0U) {
    publish(voice, false);
  }
}

void VoiceBank::setGain(std::size_t voice, float gain) {
  controls_[voice].gain.store(gain, std::memory_order_relaxed);
}

void VoiceBank::setLoop(std::size_t voice, bool loop) {
  controls_[voice].loop.store(loop, std::memory_order_relaxed);
}

void VoiceBank::setPitch(std::size_t voice, float pitch) {
  // A pitch that is not a number would stall the cursor: it plays as recorded instead.
  const float held = std::isnan(pitch) ? 1.0F : std::clamp(pitch, MinPitch, MaxPitch);
  controls_[voice].pitch.store(held, std::memory_order_relaxed);
}

bool VoiceBank::playing(std::size_t voice) const {
  const std::uint32_t command = commands_[voice];
  // Comparing serials keeps a late end report from an earlier start from ending a newer one on the
  // same voice.
  return (command & 1U) != 0U && controls_[voice].ended.load(std::memory_order_acquire) != (command >> 1U);
}

bool VoiceBank::refresh(std::size_t voice) {
  Control& c = controls_[voice];
  Cursor& cursor = cursors_[voice];
  const std::uint32_t command = c.command.load(std::memory_order_acquire);
  // Commands published between two buffers collapse into the latest, since only the current value
  // is compared.
  if ((command >> 1U) != cursor.serial) {
    cursor.serial = command >> 1U;
    cursor.active = (command & 1U) != 0U;
    cursor.clip = c.clip.load(std::memory_order_relaxed);
    cursor.frame = 0;
    cursor.fraction = 0.0;
    // Taking the gain whole lets a new sound begin at its own level instead of ramping from the
    // voice's previous one.
    cursor.gain = c.gain.load(std::memory_order_relaxed);
    // An empty clip ends at once: looped in run it would yield chunks of 0 frames and never
    // finish.
    if (cursor.active && (cursor.clip == nullptr || cursor.clip->frames() == 0)) {
      cursor.active = false;
      c.ended.store(cursor.serial, std::memory_order_release);
    }
  }
  return cursor.active;
}

void VoiceBank::run(std::size_t voice, std::size_t frames, float* out) {
  Control& c = controls_[voice];
  Cursor& cursor = cursors_[voice];
  // A leftover fraction keeps the voice on the interpolating path after the pitch returns to 1, as
  // whole-frame copying would ignore that offset.
  if (const float pitch = c.pitch.load(std::memory_order_relaxed); pitch != 1.0F || cursor.fraction != 0.0) {
    runPitched(voice, frames, out, pitch);
    return;
  }
  const float target = c.gain.load(std::memory_order_relaxed);
  const float from = cursor.gain;
  // Going from 0 to 1 over 4 frames gives 0, 0.25, 0.5 and 0.75; the next buffer then begins at 1.
  const float step = frames > 0 ? (target - from) / static_cast<float>(frames) : 0.0F;
  const std::vector<float>& samples = cursor.clip->samples();
  const std::size_t length = cursor.clip->frames();
  std::size_t done = 0;
  while (done < frames) {
    // With 25 frames wanted and the cursor at 90 of 100, the first chunk is 10 and, when looping,
    // the second is 15.
    const std::size_t chunk = std::min(frames - done, length - cursor.frame);
    if (out != nullptr) {
      const float* in = samples.data() + cursor.frame * MixChannels;
      float* dst = out + done * MixChannels;
      for (std::size_t f = 0; f < chunk; ++f) {
        const float gain = from + step * static_cast<float>(done + f);
        for (std::size_t ch = 0; ch < MixChannels; ++ch) {
          dst[f * MixChannels + ch] += in[f * MixChannels + ch] * gain;
        }
      }
    }
    done += chunk;
    cursor.frame += chunk;
    if (cursor.frame == length) {
      if (!c.loop.load(std::memory_order_relaxed)) {
        cursor.active = false;
        c.ended.store(cursor.serial, std::memory_order_release);
        break;
      }
      // Wrapping even when the buffer is already full keeps the cursor below the clip's length for
      // the next call.
      cursor.frame = 0;
    }
  }
  cursor.gain = target;
}

void VoiceBank::runPitched(std::size_t voice, std::size_t frames, float* out, float pitch) {
  Control& c = controls_[voice];
  Cursor& cursor = cursors_[voice];
  const float target = c.gain.load(std::memory_order_relaxed);
  const float from = cursor.gain;
  const float step = frames > 0 ? (target - from) / static_cast<float>(frames) : 0.0F;
  const std::vector<float>& samples = cursor.clip->samples();
  const std::size_t length = cursor.clip->frames();
  const bool loop = c.loop.load(std::memory_order_relaxed);
  for (std::size_t f = 0; f < frames; ++f) {
    if (out != nullptr) {
      // Linear interpolation to the next frame; a looping clip joins its start.
      const std::size_t next = cursor.frame + 1 < length ? cursor.frame + 1 : (loop ? 0 : cursor.frame);
      const auto t = static_cast<float>(cursor.fraction);
      const float gain = from + step * static_cast<float>(f);
      for (std::size_t ch = 0; ch < MixChannels; ++ch) {
        const float a = samples[cursor.frame * MixChannels + ch];
        const float b = samples[next * MixChannels + ch];
        out[f * MixChannels + ch] += (a + (b - a) * t) * gain;
      }
    }
    // At pitch 1.5 a fraction of 0.75 becomes 2.25: the cursor moves 2 frames and keeps 0.25.
    cursor.fraction += static_cast<double>(pitch);
    const auto whole = static_cast<std::size_t>(cursor.fraction);
    cursor.fraction -= static_cast<double>(whole);
    cursor.frame += whole;
    if (cursor.frame >= length) {
      if (!loop) {
        cursor.active = false;
        c.ended.store(cursor.serial, std::memory_order_release);
        break;
      }
      // The remainder is needed because one step can pass a very short clip more than once.
      cursor.frame %= length;
    }
  }
  cursor.gain = target;
}

void VoiceBank::mix(std::span<float> out) {
  // Silence comes first because each voice adds to what is there; clamping waits until the whole
  // sum is known.
  std::fill(out.begin(), out.end(), 0.0F);
  const std::size_t frames = out.size() / MixChannels;
  for (std::size_t v = 0; v < Capacity; ++v) {
    if (refresh(v)) {
      run(v, frames, out.data());
    }
  }
  for (float& sample : out) {
    sample = std::clamp(sample, -1.0F, 1.0F);
  }
}

void VoiceBank::advance(std::size_t frames) {
  for (std::size_t v = 0; v < Capacity; ++v) {
    if (refresh(v)) {
      // Without an output the cursors still move, wrap and report their ends, so playing answers
      // as it does when mixing.
      run(v, frames, nullptr);
    }
  }
}

}  // namespace rw::audio
