#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "engine/audio/audio_clip.hpp"

namespace rw::audio {

/// A loaded clip, or the reason it could not be loaded.
using WavLoadResult = std::variant<std::shared_ptr<const AudioClip>, std::string>;

/// Reads a WAV file (any layout SDL reads: PCM, float, ADPCM; any rate and channel count) and
/// converts it to the mix format. Needs no audio device. The clip is named after `file`.
[[nodiscard]] WavLoadResult loadWav(const std::filesystem::path& file);

}  // namespace rw::audio
