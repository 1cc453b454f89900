/*
 * Resolves a clip path to a normalised key, then answers from the map or loads the file and stores
 * the outcome under that key.
 */
#include "engine/audio/clip_cache.hpp"

#include <utility>

#include "engine/audio/wav_loader.hpp"
#include "engine/core/log.hpp"

namespace rw::audio {

ClipCache::ClipCache(Log& log, std::filesystem::path assetFolder)
    : log_(log), assetFolder_(std::move(assetFolder)) {}

std::shared_ptr<const AudioClip> ClipCache::load(std::string_view path) {
  const std::filesystem::path given(path);
  // The normalisation works on the text alone, so sfx/../hit.wav and hit.wav share one entry.
  const std::string key = (given.is_absolute() ? given : assetFolder_ / given).lexically_normal().string();
  if (auto it = clips_.find(key); it != clips_.end()) {
    return it->second;
  }
  WavLoadResult result = loadWav(key);
  std::shared_ptr<const AudioClip> clip;
  if (auto* loaded = std::get_if<std::shared_ptr<const AudioClip>>(&result)) {
    clip = std::move(*loaded);
  } else {
    log_.error("Sound clip '" + key + "' could not be loaded (" + std::get<std::string>(result) +
               "); the game goes on without it");
  }
  // A failed load stores null here, which later calls return from the lookup.
  clips_.emplace(key, clip);
  return clip;
}

}  // namespace rw::audio
