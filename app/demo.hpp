#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace ringway {

struct DemoSettings {
  /// Played from this folder after emptying it; absent: a temporary folder removed afterwards.
  std::optional<std::filesystem::path> dataFolder;
  int levels = 50;
  int fps = 60;
  std::uint64_t seed = 0;
  /// `--ads-server`; empty: the shipped address.
  std::string adsServer;
};

/// The autopilot plays the task levels one after another through the real scene flow, headless,
/// printing one line per level and a summary. Returns 0 when every level was completed.
int playDemo(const DemoSettings& settings, std::ostream& out);

}  // namespace ringway
