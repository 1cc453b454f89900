#include "app/cli/command_line.hpp"

#include <charconv>
#include <limits>
#include <vector>

#include "engine/net/http_address.hpp"

namespace ringway {
namespace {

constexpr int MaxFps = 1000;
constexpr int MinSide = 16;
constexpr int MaxSide = 16384;

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

CommandLineResult failure(std::string text) {
  return CommandLineResult{std::nullopt, std::move(text)};
}

}  // namespace

CommandLineResult parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine options;
  bool scenarioGiven = false;
  bool headlessGiven = false;
  bool sizeGiven = false;
  bool demoGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::optional<std::string_view> inlineValue;
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const auto takesValue = [&]() -> std::optional<std::string_view> {
      if (inlineValue) {
        return inlineValue;
      }
      if (i + 1 >= arguments.size()) {
        return std::nullopt;
      }
      return arguments[++i];
    };
    const auto flag = [&]() { return !inlineValue.has_value(); };

    if (name == "--help" || name == "-h") {
      if (!flag()) {
        return failure("--help takes no value");
      }
      options.mode = RunMode::Help;
      return CommandLineResult{options, {}};
    }
    if (name == "--version") {
      if (!flag()) {
        return failure("--version takes no value");
      }
      options.mode = RunMode::Version;
      return CommandLineResult{options, {}};
    }
    if (name == "--headless") {
      if (!flag()) {
        return failure("--headless takes no value");
      }
      headlessGiven = true;
    } else if (name == "--demo") {
      if (!flag()) {
        return failure("--demo takes no value");
      }
      demoGiven = true;
    } else if (name == "--demo-overwrite") {
      if (!flag()) {
        return failure("--demo-overwrite takes no value");
      }
      options.demoOverwrite = true;
    } else if (name == "--screenshot-dir") {
      const auto value = takesValue();
      if (!value || value->empty()) {
        return failure("--screenshot-dir needs a folder name");
      }
      options.screenshotFolder = std::filesystem::path(std::string(*value));
    } else if (name == "--levels") {
      const auto value = takesValue();
      const auto levels = value ? parseWhole<int>(*value) : std::nullopt;
      if (!levels || *levels < 1 || *levels > 50) {
        return failure("--levels needs a whole number from 1 to 50, got '" + std::string(value.value_or("")) +
                       "'");
      }
      options.levels = *levels;
    } else if (name == "--scenario") {
      const auto value = takesValue();
      if (!value || value->empty()) {
        return failure("--scenario needs a file name");
      }
      options.scenarioFile = std::filesystem::path(std::string(*value));
      scenarioGiven = true;
    } else if (name == "--data-dir") {
      const auto value = takesValue();
      if (!value || value->empty()) {
        return failure("--data-dir needs a folder name");
      }
      options.dataFolder = std::filesystem::path(std::string(*value));
    } else if (name == "--fps") {
      const auto value = takesValue();
      const auto fps = value ? parseWhole<int>(*value) : std::nullopt;
      if (!fps || *fps < 1 || *fps > MaxFps) {
        return failure("--fps needs a whole number from 1 to " + std::to_string(MaxFps) + ", got '" +
                       std::string(value.value_or("")) + "'");
      }
      options.fps = *fps;
    } else if (name == "--offscreen") {
      if (!flag()) {
        return failure("--offscreen takes no value");
      }
      options.offscreen = true;
    } else if (name == "--fullscreen") {
      if (!flag()) {
        return failure("--fullscreen takes no value");
      }
      options.fullscreen = true;
    } else if (name == "--width" || name == "--height") {
      const auto value = takesValue();
      const auto side = value ? parseWhole<int>(*value) : std::nullopt;
      if (!side || *side < MinSide || *side > MaxSide) {
        return failure(std::string(name) + " needs a whole number of pixels from " + std::to_string(MinSide) +
                       " to " + std::to_string(MaxSide) + ", got '" + std::string(value.value_or("")) + "'");
      }
      (name == "--width" ? options.width : options.height) = *side;
      sizeGiven = true;
    } else if (name == "--ads-server") {
      const auto value = takesValue();
      if (!value || !rw::net::isHttpAddress(*value)) {
        return failure("--ads-server needs an http:// or https:// address, got '" +
                       std::string(value.value_or("")) + "'");
      }
      options.adsServer = std::string(*value);
    } else if (name == "--seed") {
      const auto value = takesValue();
      const auto seed = value ? parseWhole<std::uint64_t>(*value) : std::nullopt;
      if (!seed) {
        return failure("--seed needs a whole number from 0 to " +
                       std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got '" +
                       std::string(value.value_or("")) + "'");
      }
      options.seed = *seed;
    } else {
      return failure("unknown option '" + std::string(arguments[i]) + "' (see --help)");
    }
  }
  if (scenarioGiven && demoGiven) {
    return failure("--scenario and --demo cannot be combined");
  }
  if (options.demoOverwrite && !demoGiven) {
    return failure("--demo-overwrite goes with --demo");
  }
  if (options.offscreen && (headlessGiven || demoGiven)) {
    return failure(std::string(headlessGiven ? "--headless" : "--demo") +
                   " and --offscreen cannot be combined");
  }
  if (options.fullscreen && options.offscreen) {
    return failure("--fullscreen needs a window; an offscreen run has none");
  }
  const bool draws = options.offscreen || (!headlessGiven && !scenarioGiven && !demoGiven);
  if (!draws && (sizeGiven || options.fullscreen)) {
    return failure("--width, --height and --fullscreen are for runs that draw (a window, or --offscreen)");
  }
  if (scenarioGiven) {
    options.mode = RunMode::Scenario;
  } else if (demoGiven) {
    options.mode = RunMode::Demo;
  } else if (headlessGiven) {
    options.mode = RunMode::Headless;
  }
  return CommandLineResult{options, {}};
}

std::string usageText() {
  return "Usage: ringway [options]\n"
         "\n"
         "  (no options)        play in a window; without a display, the autopilot demo instead\n"
         "  --headless          play a headless session and print its log\n"
         "  --offscreen         draw without a display (SDL's offscreen driver): alone, the headless\n"
         "                      session drawn frame by frame; with --scenario, screenshots work\n"
         "  --width N           width of the window or offscreen picture, 16 to 16384 (default 1280)\n"
         "  --height N          height of the window or offscreen picture (default 720)\n"
         "  --fullscreen        fill the screen (F11 switches while playing)\n"
         "  --demo              the autopilot plays the levels headless from a fresh start and\n"
         "                      prints one line per level and a summary\n"
         "                      (in a temporary folder unless --data-dir names one; a folder\n"
         "                      holding saved progress is refused, exit 2)\n"
         "  --demo-overwrite    let the demo replace the saved progress in --data-dir\n"
         "  --levels N          how many levels the demo plays, 1 to 50 (default 50)\n"
         "  --scenario FILE     run a scenario file headless; exit 0 when every expectation held,\n"
         "                      1 when one failed, 2 when the file could not be run\n"
         "  --data-dir DIR      folder for saved progress and settings\n"
         "                      (default: $XDG_DATA_HOME/ringway or ~/.local/share/ringway)\n"
         "  --screenshot-dir DIR\n"
         "                      folder for screenshots (default: screenshots/ in the data folder)\n"
         "  --fps N             frames per second of simulated time, 1 to 1000 (default 60)\n"
         "  --seed N            seed of the random numbers (default 0 for scenarios)\n"
         "  --ads-server URL    base address of the advertisement settings server for this run\n"
         "                      (http:// or https:// only; default: the one the game ships with)\n"
         "  --help              show this text\n"
         "  --version           show the version\n";
}

}  // namespace ringway
