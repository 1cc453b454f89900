#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/sdl_window.hpp"

namespace ringway::window {

/// What a run that draws needs from the command line.
struct ScreenRunOptions {
  rw::WindowOptions window;
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
  /// Frames per second of game time in offscreen runs (windowed runs follow the clock).
  int fps = 60;
  /// `--ads-server`; empty: the shipped address.
  std::string adsServer;
  /// `--screenshot-dir`; absent: the data folder's `screenshots/`.
  std::optional<std::filesystem::path> screenshotFolder;
  /// `--start-scene`; empty: the start scene.
  std::string startScene;
};

}  // namespace ringway::window
