// ringway: the game's entry point. Parses the command line and hands over to a run mode.
#include <SDL_hints.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.hpp"
#include "app/data_folder.hpp"
#include "app/demo.hpp"
#include "app/headless_tour.hpp"
#include "app/scenario/runner.hpp"
#include "app/shipped_data.hpp"
#include "app/stop_signal.hpp"
#include "app/window/offscreen_run.hpp"
#include "app/window/screen_attachment.hpp"
#include "app/window/windowed_run.hpp"
#include "content/asset_folder.hpp"
#include "engine/platform/sdl_window.hpp"

namespace {

// Declared ahead of `main` so that the file reads from the entry point down; the definition
// follows in a second anonymous namespace.
int runGame(const ringway::CommandLine& options);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ringway::CommandLineResult parsed = ringway::parseCommandLine(arguments);
  // Status 2 marks a run that could not start: a bad command line here, and further down damaged
  // data, an unusable data folder or a window that would not open.
  if (!parsed.options) {
    std::cerr << "ringway: " << parsed.error << '\n';
    return 2;
  }
  const ringway::CommandLine& options = *parsed.options;
  // Help and version are answered before the data check and the signal handlers, so they still
  // work when the installed files are damaged.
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
  // SDL would turn the signals into a quit event that only the windowed loop reads; the game's own
  // handlers reach every run.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (auto damaged = ringway::checkShippedData(ringway::content::assetFolder())) {
    std::cerr << "ringway: " << *damaged << "; reinstall the game\n";
    return 2;
  }
  ringway::installStopSignals();
  const int status = runGame(options);
  // A stop request outranks whatever the run returned, so an interrupted run never passes for one
  // that finished with 0 or failed by itself.
  if (ringway::stopRequested()) {
    std::cerr << "ringway: stopped by " << ringway::stopSignalName() << '\n';
    return ringway::stoppedExitStatus();
  }
  return status;
}

namespace {

int runGame(const ringway::CommandLine& options) {
  // The demo branches off before a data folder is chosen or prepared. It gets the option as given,
  // so it can tell a missing folder from a named one.
  if (options.mode == ringway::RunMode::Demo) {
    const ringway::DemoSettings demo{options.dataFolder,       options.levels,    options.fps,
                                     options.seed.value_or(0), options.adsServer, options.demoOverwrite};
    return ringway::playDemo(demo, std::cout, std::cerr);
  }
  const std::filesystem::path dataFolder = options.dataFolder.value_or(ringway::DataFolder::defaultPath());
  if (auto error = ringway::DataFolder::prepare(dataFolder)) {
    std::cerr << "ringway: " << *error << '\n';
    return 2;
  }
  rw::WindowOptions window;
  window.offscreen = options.offscreen;
  window.width = options.width;
  window.height = options.height;
  window.fullscreen = options.fullscreen;
  std::string windowError;
  // Without a seed a scenario uses 0, not the clock as the modes further down do, so repeating a
  // script repeats its random numbers.
  if (options.mode == ringway::RunMode::Scenario) {
    ringway::scenario::RunSettings settings{dataFolder, options.fps,       options.seed.value_or(0),
                                            {},         options.adsServer, options.screenshotFolder};
    // Declared outside the `if` because `attachScreen` captures it by reference: the window has to
    // live until `runScenarioFile` returns.
    std::unique_ptr<rw::SdlWindow> screen;
    if (options.offscreen) {
      screen = rw::SdlWindow::open(window, windowError);
      if (screen == nullptr) {
        std::cerr << "ringway: cannot draw offscreen: " << windowError << '\n';
        return 2;
      }
      settings.attachScreen = [&screen](rw::Engine& engine) {
        return ringway::window::attachScreen(engine, *screen);
      };
    }
    return ringway::scenario::runScenarioFile(options.scenarioFile, settings, std::cout, std::cerr);
  }
  // With no seed given, the clock's tick count is used, so that two runs differ; passing a seed
  // makes a run repeatable.
  const std::uint64_t seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const ringway::window::ScreenRunOptions screenRun{
      window, dataFolder, seed, options.fps, options.adsServer, options.screenshotFolder, options.startScene};
  // The caller asked for drawing here, so failing to open is an error, with no fallback like the
  // one for ordinary play.
  if (options.offscreen) {
    std::unique_ptr<rw::SdlWindow> screen = rw::SdlWindow::open(window, windowError);
    if (screen == nullptr) {
      std::cerr << "ringway: cannot draw offscreen: " << windowError << '\n';
      return 2;
    }
    return ringway::window::playOffscreen(*screen, screenRun, std::cout);
  }
  if (options.mode == ringway::RunMode::Play) {
    // Two failures lead on to the demo: no window, or `playWindowed` returning no status. Both
    // leave their reason in `windowError`, and the window is destroyed at the end of this block,
    // before the demo starts.
    if (std::unique_ptr<rw::SdlWindow> screen = rw::SdlWindow::open(window, windowError)) {
      if (const auto status = ringway::window::playWindowed(*screen, screenRun, windowError)) {
        return *status;
      }
    }
    // Without a display the game shows itself playing: the autopilot drives the levels.
    std::cout << "No display available (" << windowError
              << "); the autopilot plays the levels headless instead.\n";
    const ringway::DemoSettings demo{std::nullopt, options.levels, options.fps, seed, options.adsServer};
    return ringway::playDemo(demo, std::cout, std::cerr);
  }
  return ringway::playHeadlessTour(dataFolder, seed, options.fps, std::cout, options.adsServer);
}

}  // namespace
