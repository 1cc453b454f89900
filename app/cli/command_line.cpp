/*
 * Turns the program's arguments into one options value or a one-line error, and prints usage text
 * from the same option table. Parsing makes one pass: each argument is looked up in the table and
 * its reader stores the value, along with flags recording which options were seen. Only after that
 * pass are combinations of options checked and the run mode chosen, so the order of options on the
 * command line does not affect those checks. The first problem found ends parsing, except that a
 * help or version option ends it successfully and skips whatever follows.
 */
#include "app/cli/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/net/http_address.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {
namespace {

// These limits drive the checks and error messages, but the help strings in the table spell out
// the same numbers by hand, so a changed limit needs its help text changed too.
constexpr int MaxFps = 1000;
constexpr int MinSide = 16;
constexpr int MaxSide = 16384;
/// Where the help text of every option starts in the usage text.
constexpr std::size_t HelpColumn = 22;

// Succeeds only if the whole text is one number that fits T. "30x" stops before the end and is
// refused, as are empty text, a leading space or plus sign, and an overflowing value. With an
// unsigned T a minus sign is refused too.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

/// What the options read so far say, beyond the options themselves: the checks across options
/// run once every one is read.
struct Reading {
  CommandLine options;
  // These flags record that an option appeared, which the stored values cannot always show:
  // "--width 1280" leaves the same width as giving no width at all, yet it must still be refused
  // for a run that draws nothing.
  bool scenarioGiven = false;
  bool headlessGiven = false;
  bool sizeGiven = false;
  bool demoGiven = false;
  /// `--help` and `--version` end the reading: nothing after them matters.
  bool finished = false;
};

using Problem = std::optional<std::string>;

/// One command-line option: how it is written, what it does (the usage text), and how it is
/// read. The parser and the usage text both come from this one table, so they cannot disagree.
struct OptionEntry {
  std::string_view name;
  /// The value's name in the usage text ("N", "FILE"); empty for an option without a value.
  std::string_view value;
  /// The usage text's lines for the option, each ending in a newline.
  std::string_view help;
  /// Takes the value (empty for an option without one) into the reading; the one-line error when
  /// the value is refused.
  Problem (*read)(Reading& reading, std::string_view value);
};

// Ends an error with the refused text, so "--fps 0" reports "--fps needs a whole number from 1 to
// 1000, got '0'". A missing value shows as ''.
std::string got(std::string_view value) {
  return ", got '" + std::string(value) + "'";
}

Problem readFps(Reading& r, std::string_view value) {
  const auto fps = parseWhole<int>(value);
  if (!fps || *fps < 1 || *fps > MaxFps) {
    return "--fps needs a whole number from 1 to " + std::to_string(MaxFps) + got(value);
  }
  r.options.fps = *fps;
  return std::nullopt;
}

// Shared by width and height: the name serves only the error text, and the target is the matching
// field of the reading's options. A refused value changes neither that field nor the size flag.
Problem readSide(Reading& r, std::string_view value, std::string_view name, int& into) {
  const auto side = parseWhole<int>(value);
  if (!side || *side < MinSide || *side > MaxSide) {
    return std::string(name) + " needs a whole number of pixels from " + std::to_string(MinSide) + " to " +
           std::to_string(MaxSide) + got(value);
  }
  into = *side;
  r.sizeGiven = true;
  return std::nullopt;
}

// Accepts only an exact, case-sensitive match with a startable scene. The error lists the names
// straight from that array, so it follows any change there, while the help text in the table is
// written by hand.
Problem readStartScene(Reading& r, std::string_view value) {
  if (std::find(scenes::Startable.begin(), scenes::Startable.end(), value) == scenes::Startable.end()) {
    std::string known;
    for (const std::string_view name : scenes::Startable) {
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    return "--start-scene needs one of " + known + got(value);
  }
  // Makes an owned copy, since the view refers to the caller's argument text, which the options
  // may outlive.
  r.options.startScene = std::string(value);
  return std::nullopt;
}

// The array size must equal the number of entries. A spare slot would have an empty name and a
// null reader, and an empty argument would match it and call through that null pointer. The
// lambdas must stay without captures to convert to plain function pointers.
constexpr std::array<OptionEntry, 18> Options{{
    {"--headless", "", "play a headless session and print its log\n",
     [](Reading& r, std::string_view) -> Problem {
       r.headlessGiven = true;
       return std::nullopt;
     }},
    {"--offscreen", "",
     "draw without a display (SDL's offscreen driver): alone, the headless\n"
     "session drawn frame by frame; with --scenario, screenshots work\n",
     [](Reading& r, std::string_view) -> Problem {
       r.options.offscreen = true;
       return std::nullopt;
     }},
    {"--width", "N", "width of the window or offscreen picture, 16 to 16384 (default 1280)\n",
     [](Reading& r, std::string_view value) { return readSide(r, value, "--width", r.options.width); }},
    {"--height", "N", "height of the window or offscreen picture (default 720)\n",
     [](Reading& r, std::string_view value) { return readSide(r, value, "--height", r.options.height); }},
    {"--fullscreen", "", "fill the screen (F11 switches while playing)\n",
     [](Reading& r, std::string_view) -> Problem {
       r.options.fullscreen = true;
       return std::nullopt;
     }},
    {"--demo", "",
     "the autopilot plays the levels headless from a fresh start and\n"
     "prints one line per level, a summary and \"run hash: H\" (the same\n"
     "for two runs of the same --seed and --levels)\n"
     "(in a temporary folder unless --data-dir names one; a folder\n"
     "holding saved progress is refused, exit 2)\n",
     [](Reading& r, std::string_view) -> Problem {
       r.demoGiven = true;
       return std::nullopt;
     }},
    {"--demo-overwrite", "", "let the demo replace the saved progress in --data-dir\n",
     [](Reading& r, std::string_view) -> Problem {
       r.options.demoOverwrite = true;
       return std::nullopt;
     }},
    {"--levels", "N", "how many levels the demo plays, 1 to 50 (default 50)\n",
     [](Reading& r, std::string_view value) -> Problem {
       const auto levels = parseWhole<int>(value);
       if (!levels || *levels < 1 || *levels > 50) {
         return "--levels needs a whole number from 1 to 50" + got(value);
       }
       r.options.levels = *levels;
       return std::nullopt;
     }},
    {"--scenario", "FILE",
     "run a scenario file headless; exit 0 when every expectation held,\n"
     "1 when one failed, 2 when the file could not be run\n",
     [](Reading& r, std::string_view value) -> Problem {
       // An empty value also means that nothing followed the option, because the parser passes an
       // empty view in that case.
       if (value.empty()) {
         return std::string("--scenario needs a file name");
       }
       r.options.scenarioFile = std::filesystem::path(std::string(value));
       r.scenarioGiven = true;
       return std::nullopt;
     }},
    {"--data-dir", "DIR",
     "folder for saved progress and settings\n"
     "(default: $XDG_DATA_HOME/ringway or ~/.local/share/ringway)\n",
     [](Reading& r, std::string_view value) -> Problem {
       if (value.empty()) {
         return std::string("--data-dir needs a folder name");
       }
       r.options.dataFolder = std::filesystem::path(std::string(value));
       return std::nullopt;
     }},
    {"--screenshot-dir", "DIR", "folder for screenshots (default: screenshots/ in the data folder)\n",
     [](Reading& r, std::string_view value) -> Problem {
       if (value.empty()) {
         return std::string("--screenshot-dir needs a folder name");
       }
       r.options.screenshotFolder = std::filesystem::path(std::string(value));
       return std::nullopt;
     }},
    {"--fps", "N", "frames per second of simulated time, 1 to 1000 (default 60)\n", readFps},
    {"--seed", "N", "seed of the random numbers (default 0 for scenarios)\n",
     [](Reading& r, std::string_view value) -> Problem {
       // Parsed as unsigned 64-bit, so 18446744073709551615 is accepted, while one more overflows
       // and "-1" is refused.
       const auto seed = parseWhole<std::uint64_t>(value);
       if (!seed) {
         return "--seed needs a whole number from 0 to " +
                std::to_string(std::numeric_limits<std::uint64_t>::max()) + got(value);
       }
       r.options.seed = *seed;
       return std::nullopt;
     }},
    {"--ads-server", "URL",
     "base address of the advertisement settings server for this run\n"
     "(http:// or https:// only; default: the shipped https address)\n",
     [](Reading& r, std::string_view value) -> Problem {
       if (!rw::net::isHttpAddress(value)) {
         return "--ads-server needs an http:// or https:// address" + got(value);
       }
       r.options.adsServer = std::string(value);
       return std::nullopt;
     }},
    {"--start-scene", "NAME",
     "start the windowed game at scene NAME, through the loading screen\n"
     "(MainMenu, LevelSelection, GamePlay, ProductPurchase, AdsTestScene\n"
     "or ZOLTStart)\n",
     readStartScene},
    {"--help", "", "show this text\n",
     [](Reading& r, std::string_view) -> Problem {
       r.options.mode = RunMode::Help;
       r.finished = true;
       return std::nullopt;
     }},
    {"-h", "", "",
     [](Reading& r, std::string_view) -> Problem {
       r.options.mode = RunMode::Help;
       r.finished = true;
       return std::nullopt;
     }},
    {"--version", "", "show the version\n",
     [](Reading& r, std::string_view) -> Problem {
       r.options.mode = RunMode::Version;
       r.finished = true;
       return std::nullopt;
     }},
}};

// Matches the full name exactly, so abbreviations are unknown options. The pointer refers to the
// constant table and stays valid for the whole run; null means no match.
const OptionEntry* findOption(std::string_view name) {
  const auto* found = std::find_if(Options.begin(), Options.end(),
                                   [&](const OptionEntry& entry) { return entry.name == name; });
  return found != Options.end() ? found : nullptr;
}

/// The checks that need every option read.
Problem checkTogether(const Reading& r) {
  const CommandLine& options = r.options;
  if (r.scenarioGiven && r.demoGiven) {
    return std::string("--scenario and --demo cannot be combined");
  }
  if (options.demoOverwrite && !r.demoGiven) {
    return std::string("--demo-overwrite goes with --demo");
  }
  // If both other options were given, the message names --headless.
  if (options.offscreen && (r.headlessGiven || r.demoGiven)) {
    return std::string(r.headlessGiven ? "--headless" : "--demo") + " and --offscreen cannot be combined";
  }
  if (options.fullscreen && options.offscreen) {
    return std::string("--fullscreen needs a window; an offscreen run has none");
  }
  if (!options.startScene.empty() &&
      (r.headlessGiven || r.scenarioGiven || r.demoGiven || options.offscreen)) {
    return std::string(
        "--start-scene is for the windowed game (a scenario starts at a scene with launch SCENE)");
  }
  // A run draws when it is offscreen or when none of the three windowless modes was asked for. So
  // "--scenario FILE --offscreen --width 640" passes, while "--headless --width 640" is refused
  // below.
  const bool draws = options.offscreen || (!r.headlessGiven && !r.scenarioGiven && !r.demoGiven);
  if (!draws && (r.sizeGiven || options.fullscreen)) {
    return std::string(
        "--width, --height and --fullscreen are for runs that draw (a window, or --offscreen)");
  }
  return std::nullopt;
}

CommandLineResult failure(std::string text) {
  return CommandLineResult{std::nullopt, std::move(text)};
}

}  // namespace

CommandLineResult parseCommandLine(std::span<const std::string_view> arguments) {
  Reading reading;
  for (std::size_t i = 0; i < arguments.size() && !reading.finished; ++i) {
    std::string_view name = arguments[i];
    // Kept apart from an empty value: "--fps=" has an inline value that is empty, so the next
    // argument is not taken in its place.
    std::optional<std::string_view> inlineValue;
    // Splits at the first equals sign only, so "--data-dir=a=b" gives the value "a=b". The value
    // is cut out before the name is shortened, as both come from the same view. Single-dash names
    // are never split.
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const OptionEntry* entry = findOption(name);
    if (entry == nullptr) {
      return failure("unknown option '" + std::string(arguments[i]) + "' (see --help)");
    }
    std::string_view value;
    if (entry->value.empty()) {
      if (inlineValue) {
        return failure(std::string(name) + " takes no value");
      }
    } else if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < arguments.size()) {
      // Advancing the index here keeps the loop from reading the value again as an option.
      value = arguments[++i];
    }
    // A filled Problem is an error, so an empty one lets the loop go on. Repeated options simply
    // overwrite, and the last value wins.
    if (Problem problem = entry->read(reading, value)) {
      return failure(std::move(*problem));
    }
  }
  // Skips the combination checks, so "--fullscreen --offscreen --help" still shows the help. A bad
  // option placed before --help has already failed by now.
  if (reading.finished) {
    return CommandLineResult{reading.options, {}};
  }
  if (Problem problem = checkTogether(reading)) {
    return failure(std::move(*problem));
  }
  // Demo is tested before headless because the two may be given together, and the demo then wins.
  // With none of the three, the mode stays Play, even for an offscreen run.
  if (reading.scenarioGiven) {
    reading.options.mode = RunMode::Scenario;
  } else if (reading.demoGiven) {
    reading.options.mode = RunMode::Demo;
  } else if (reading.headlessGiven) {
    reading.options.mode = RunMode::Headless;
  }
  return CommandLineResult{reading.options, {}};
}

// Leaves out entries without help text, such as "-h". The views point into string literals, so
// they remain valid after the vector is gone.
std::vector<std::string_view> optionNames() {
  std::vector<std::string_view> names;
  for (const OptionEntry& entry : Options) {
    if (!entry.help.empty()) {
      names.push_back(entry.name);
    }
  }
  return names;
}

std::string usageText() {
  std::string text =
      "Usage: ringway [options]\n"
      "\n"
      "  (no options)        play in a window; without a display, the autopilot demo instead\n";
  for (const OptionEntry& entry : Options) {
    if (entry.help.empty()) {
      continue;  // another spelling of an option listed already
    }
    std::string head = "  " + std::string(entry.name);
    if (!entry.value.empty()) {
      head += " " + std::string(entry.value);
    }
    // A long option and value take a line of their own; the help starts in its column below.
    if (head.size() + 2 > HelpColumn) {
      head += '\n';
      head.append(HelpColumn, ' ');
    } else {
      head.append(HelpColumn - head.size(), ' ');
    }
    std::string_view help = entry.help;
    bool first = true;
    while (!help.empty()) {
      // Relies on every help text ending in a newline. Without one, find returns npos, adding 1
      // wraps to 0, nothing is removed and the loop never ends.
      const std::size_t end = help.find('\n');
      text += first ? head : std::string(HelpColumn, ' ');
      text += help.substr(0, end + 1);
      help.remove_prefix(end + 1);
      first = false;
    }
  }
  return text;
}

}  // namespace ringway
