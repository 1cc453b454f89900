#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

enum class RunMode : std::uint8_t { Play, Headless, Scenario, Demo, Help, Version };

/// What `ringway` was asked to do.
struct CommandLine {
  RunMode mode = RunMode::Play;
  std::filesystem::path scenarioFile;
  /// Absent: the platform's default data folder.
  std::optional<std::filesystem::path> dataFolder;
  int fps = 60;
  /// How many levels the demo plays (from the first).
  int levels = 50;
  /// Absent: scenarios use 0 (repeatable), play takes one from the clock.
  std::optional<std::uint64_t> seed;
  /// Draw through SDL's offscreen driver (no display needed); with a scenario, screenshots work.
  bool offscreen = false;
  /// Size of the window (or the offscreen picture) in pixels.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Base address of the advertisement settings server for this run (an http:// or https://
  /// address); empty: the one the game's identifiers asset names.
  std::string adsServer;
  /// `--demo-overwrite`: the demo may replace the saved progress in `--data-dir`.
  bool demoOverwrite = false;
  /// `--screenshot-dir`: where screenshots go; absent: the data folder's `screenshots/`.
  std::optional<std::filesystem::path> screenshotFolder;
  /// `--start-scene`: the windowed game starts at this scene, through the loading screen; empty:
  /// at the start scene.
  std::string startScene;
};

/// Either the options, or the one-line error for a bad command line.
struct CommandLineResult {
  std::optional<CommandLine> options;
  std::string error;
};

/// Parses the arguments after the program name. Options take their value as the next argument
/// or after "=" ("--fps 30", "--fps=30").
[[nodiscard]] CommandLineResult parseCommandLine(std::span<const std::string_view> arguments);

/// The text `--help` prints, made from the same table the parser reads options by.
[[nodiscard]] std::string usageText();

/// Every option the usage text lists, as written on the command line ("--fps").
[[nodiscard]] std::vector<std::string_view> optionNames();

}  // namespace ringway
