// ringway: the game's entry point. Parses the command line and hands over to a run mode.
#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/cli/command_line.hpp"
#include "app/data_folder.hpp"
#include "app/demo.hpp"
#include "app/headless_tour.hpp"
#include "app/scenario/runner.hpp"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ringway::CommandLineResult parsed = ringway::parseCommandLine(arguments);
  if (!parsed.options) {
    std::cerr << "ringway: " << parsed.error << '\n';
    return 2;
  }
  const ringway::CommandLine& options = *parsed.options;
  switch (options.mode) {
    case ringway::RunMode::Help:
      std::cout << ringway::usageText();
      return 0;
    case ringway::RunMode::Version:
      std::cout << "ringway " << RINGWAY_VERSION << '\n';
      return 0;
    default:
      break;
  }

  if (options.mode == ringway::RunMode::Demo) {
    const ringway::DemoSettings demo{options.dataFolder, options.levels, options.fps,
                                     options.seed.value_or(0)};
    return ringway::playDemo(demo, std::cout);
  }
  const std::filesystem::path dataFolder = options.dataFolder.value_or(ringway::DataFolder::defaultPath());
  if (auto error = ringway::DataFolder::prepare(dataFolder)) {
    std::cerr << "ringway: " << *error << '\n';
    return 2;
  }
  if (options.mode == ringway::RunMode::Scenario) {
    const ringway::scenario::RunSettings settings{dataFolder, options.fps, options.seed.value_or(0)};
    return ringway::scenario::runScenarioFile(options.scenarioFile, settings, std::cout, std::cerr);
  }
  const std::uint64_t seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  if (options.mode == ringway::RunMode::Play) {
    // Without a window the game shows itself playing: the autopilot drives the levels.
    std::cout << "No window in this build; the autopilot plays the levels headless instead.\n";
    const ringway::DemoSettings demo{std::nullopt, options.levels, options.fps, seed};
    return ringway::playDemo(demo, std::cout);
  }
  return ringway::playHeadlessTour(dataFolder, seed, options.fps, std::cout);
}
