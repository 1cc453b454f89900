#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace rw {
class Log;
}

namespace rw::audio {

/// Loads each sound file once. Relative paths are taken from the asset folder. A file that is
/// missing or unreadable is logged once, with its path, and reads as no clip from then on: the
/// game goes on without that sound. Clips stay cached for the life of the cache.
class ClipCache {
 public:
  ClipCache(Log& log, std::filesystem::path assetFolder);

  /// The clip at `path`, or null when it cannot be loaded.
  [[nodiscard]] std::shared_ptr<const AudioClip> load(std::string_view path);
  [[nodiscard]] const std::filesystem::path& assetFolder() const { return assetFolder_; }
  /// Paths tried so far, loaded or not.
  [[nodiscard]] std::size_t size() const { return clips_.size(); }

 private:
  Log& log_;
  std::filesystem::path assetFolder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace rw::audio
