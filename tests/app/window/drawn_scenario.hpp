#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/scenario/runner.hpp"
#include "app/window/screen_attachment.hpp"
#include "engine/platform/sdl_window.hpp"

namespace ringway::testing {

/// How a scenario run on a window ended: its exit status and everything it printed.
struct DrawnRun {
  int status = 0;
  std::string output;
};

/// Writes `script` to `file` and plays it on `window`, drawing every frame, with its data under
/// `data` and its screenshots in `shots` (absent: the data folder's own screenshot folder).
inline DrawnRun runDrawnScenario(rw::SdlWindow& window, const std::filesystem::path& file,
                                 const std::string& script, const std::filesystem::path& data,
                                 const std::optional<std::filesystem::path>& shots) {
  std::ofstream(file) << script;
  scenario::RunSettings settings{data, 60, 0, {}};
  settings.screenshotFolder = shots;
  settings.attachScreen = [&window](rw::Engine& engine) { return window::attachScreen(engine, window); };
  std::ostringstream out;
  std::ostringstream err;
  const int status = scenario::runScenarioFile(file, settings, out, err);
  return {status, out.str() + err.str()};
}

}  // namespace ringway::testing
