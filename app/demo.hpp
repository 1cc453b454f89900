#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace ringway {

struct DemoSettings {
  /// Played from this folder; absent: a temporary folder removed afterwards. A folder that holds
  /// saved progress is refused unless `overwrite` allows emptying it first.
  std::optional<std::filesystem::path> dataFolder;
  int levels = 50;
  int fps = 60;
  std::uint64_t seed = 0;
  /// `--ads-server`; empty: the shipped address.
  std::string adsServer;
  /// `--demo-overwrite`: a given folder's saved progress may be replaced.
  bool overwrite = false;
};

/// The autopilot plays the task levels one after another through the real scene flow, headless,
/// printing one line per level, a summary and the run hash (`runHash`: two runs of the same seed
/// and level count print the same one). Returns 0 when every level was completed, 1 when
/// one was not, 2 (with the reason on `err`) when the data folder cannot or may not be used.
int playDemo(const DemoSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace ringway
