#pragma once

#include <filesystem>
#include <string>

namespace ringway::bench {

/// A throw-away folder under the system's temporary directory.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Write system calls made by this process so far (the "syscw" line of /proc/self/io).
[[nodiscard]] long long writeSyscalls();

}  // namespace ringway::bench
