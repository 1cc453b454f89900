#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/prefs/preference_store.hpp"

namespace ringway::fuzz {

/// The fuzz input as the text a reader takes.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own under the temporary directory (TMPDIR), emptied on demand, so
/// that one input's files never reach the next.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name)
      : path_(std::filesystem::temp_directory_path() /
              (std::string(name) + "-" + std::to_string(static_cast<long>(::getpid())))) {
    empty();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  void empty() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// What an engine needs around it for a reader that takes one: a headless platform and a
/// preference store in a scratch folder, made once per process and shared by every input.
struct EngineHost {
  explicit EngineHost(std::string_view name) : folder(name) {}
  ScratchFolder folder;
  rw::Log storeLog;
  rw::HeadlessPlatform platform{folder.path()};
  rw::PreferenceStore prefs{folder.path() / "prefs.sqlite", storeLog};
};

}  // namespace ringway::fuzz
