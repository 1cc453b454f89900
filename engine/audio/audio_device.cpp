#include "engine/audio/audio_device.hpp"

#include <SDL.h>

#include <span>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice_bank.hpp"
#include "engine/core/log.hpp"

namespace rw::audio {
namespace {

/// About 21 ms a buffer: short enough that a click follows the press, long enough not to starve.
constexpr Uint16 BufferFrames = 1024;

void mixCallback(void* bank, Uint8* stream, int length) {
  // The device was opened with float samples and no format changes allowed, so the stream is
  // always whole floats.
  std::span<float> out(reinterpret_cast<float*>(stream),  // NOLINT(*-reinterpret-cast)
                       static_cast<std::size_t>(length) / sizeof(float));
  static_cast<VoiceBank*>(bank)->mix(out);
}

}  // namespace

AudioDevice::AudioDevice(Log& log, VoiceBank& bank) {
  std::string reason;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    initialised_ = true;
    if (tryOpen(bank)) {
      return;
    }
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  } else {
    reason = SDL_GetError();
  }
  // The override beats SDL_AUDIODRIVER for this one initialisation only.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised_ && tryOpen(bank)) {
    log.warning("No audio device could be opened (" + reason +
                "); sound plays silently on the \"dummy\" driver");
    return;
  }
  log.error("No audio device could be opened (" + reason + "), nor the \"dummy\" driver (" +
            std::string(SDL_GetError()) + "); sounds are timed but not heard");
  if (initialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  }
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
  }
  if (initialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioDevice::tryOpen(VoiceBank& bank) {
  SDL_AudioSpec wanted{};
  wanted.freq = MixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(MixChannels);
  wanted.samples = BufferFrames;
  wanted.callback = mixCallback;
  wanted.userdata = &bank;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware takes, so the callback always sees
  // the mix format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    return false;
  }
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name != nullptr ? name : "";
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

}  // namespace rw::audio
