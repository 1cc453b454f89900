/*
 * Decodes a WAV file with SDL and turns it into float samples at the mix rate and channel count.
 * SDL's buffer is copied into a roomier one, converted in place there, then copied into the clip's
 * samples. A failing SDL call or an oversized file returns its reason as text.
 */
#include "engine/audio/wav_loader.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace rw::audio {
namespace {

/// Frees SDL's WAV buffer however the conversion ends.
struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 length = 0;
  WavBuffer() = default;
  // Also runs after a failed load, when the pointer is still null, which SDL_FreeWAV accepts.
  ~WavBuffer() { SDL_FreeWAV(data); }
  WavBuffer(const WavBuffer&) = delete;
  WavBuffer& operator=(const WavBuffer&) = delete;
};

}  // namespace

WavLoadResult loadWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec{};
  WavBuffer wav;
  if (SDL_LoadWAV(file.c_str(), &spec, &wav.data, &wav.length) == nullptr) {
    return std::string(SDL_GetError());
  }
  SDL_AudioCVT cvt{};
  // Negative means failure, 0 that the data already has the mix format, and 1 that a conversion is
  // needed.
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, MixChannels, MixRate);
  if (built < 0) {
    return "cannot convert its sample format: " + std::string(SDL_GetError());
  }
  // The product is taken in 64 bits because SDL holds these lengths as int.
  if (static_cast<std::uint64_t>(wav.length) * static_cast<std::uint64_t>(cvt.len_mult) >
      static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    return std::string("too long to convert");
  }
  // The conversion works in place and may need up to `len_mult` times the input's size.
  std::vector<Uint8> buffer(static_cast<std::size_t>(wav.length) * static_cast<std::size_t>(cvt.len_mult));
  if (wav.length > 0) {
    std::memcpy(buffer.data(), wav.data, wav.length);
  }
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(wav.length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    return "cannot convert its sample format: " + std::string(SDL_GetError());
  }
  // SDL sets len_cvt only by converting; otherwise the input length stands.
  const std::size_t bytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : wav.length;
  std::vector<float> samples(bytes / sizeof(float));
  if (!samples.empty()) {
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  }
  return std::make_shared<const AudioClip>(file.string(), std::move(samples));
}

}  // namespace rw::audio
