/*
 * Walks through the game's scenes with a fixed time step, printing the log and a timing summary.
 * playOffscreen makes the session, leaves with status 2 if it cannot draw, and launches the game;
 * OffscreenTour then ticks and swaps frames until each wanted scene is active. A scene that does
 * not arrive sets status 1 and ends the walk, a stop signal ends it without changing the status,
 * and the summary is printed in both cases.
 */
#include "app/window/offscreen_run.hpp"

#include <array>
#include <chrono>
#include <string>

#include "app/stop_signal.hpp"
#include "app/window/screen_session.hpp"
#include "game/screenshots/screenshot_folder.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway::window {
namespace {

constexpr std::array TourStops = {scenes::LevelSelection, scenes::GamePlay, scenes::MainMenu};
// Both limits are in game time, not clock time: at 60 frames per second a stay is about 120 frames
// and the arrival limit about 1800, however long they take to draw.
constexpr float SecondsPerStop = 2.0F;
constexpr float SecondsToArrive = 30.0F;

class OffscreenTour {
 public:
  OffscreenTour(ScreenSession& session, int fps)
      : session_(session), frame_(1.0F / static_cast<float>(fps)) {}

  // The timed span covers the whole engine tick and the swap, so the reported average includes
  // game logic as well as drawing.
  void step() {
    const auto begin = std::chrono::steady_clock::now();
    session_.engine().tick(frame_);
    session_.window().swap();
    drawing_ += std::chrono::steady_clock::now() - begin;
    ++frames_;
  }
  // Steps before it looks, so a scene that is already active still costs one frame. False means
  // either a timeout or a stop signal, which is why callers also ask stopRequested().
  bool until(const std::string& scene) {
    for (int i = 0; static_cast<float>(i) * frame_ < SecondsToArrive && !stopRequested(); ++i) {
      step();
      if (session_.engine().scenes().activeName() == scene) {
        return true;
      }
    }
    return false;
  }
  void stay(float seconds) {
    for (int i = 0; static_cast<float>(i) * frame_ < seconds && !stopRequested(); ++i) {
      step();
    }
  }
  [[nodiscard]] long frames() const { return frames_; }
  [[nodiscard]] double millisecondsPerFrame() const {
    return frames_ == 0
               ? 0.0
               : std::chrono::duration<double, std::milli>(drawing_).count() / static_cast<double>(frames_);
  }

 private:
  ScreenSession& session_;
  float frame_;
  long frames_ = 0;
  std::chrono::steady_clock::duration drawing_{};
};

}  // namespace

int playOffscreen(rw::SdlWindow& window, const ScreenRunOptions& options, std::ostream& out) {
  ScreenSession session(window, options.dataFolder, options.seed, options.adsServer);
  if (options.screenshotFolder) {
    installScreenshotFolder(session.engine(), *options.screenshotFolder);
  }
  if (const auto& problem = session.problem()) {
    out << "ringway: the offscreen window cannot draw: " << *problem << '\n';
    return 2;
  }
  const auto echo = [&out](const rw::LogLine& line) {
    const char* level = line.level == rw::LogLevel::Error     ? "error"
                        : line.level == rw::LogLevel::Warning ? "warning"
                                                              : "info";
    out << '[' << level << "] " << line.text << '\n';
  };
  // What the session logged while it was being made (the store's problems above all) comes first.
  for (const rw::LogLine& line : session.log().lines()) {
    echo(line);
  }
  session.log().setEcho(echo);
  const glm::ivec2 size = window.drawableSize();
  out << "Ringway offscreen session at " << size.x << " x " << size.y << "; data folder "
      << options.dataFolder.string() << '\n';
  session.launch();
  OffscreenTour tour(session, options.fps);
  int status = 0;
  // The result of launch() is not read; a start that fails shows up here as a menu that does not
  // arrive.
  if (!tour.until(scenes::MainMenu) && !stopRequested()) {
    out << "The main menu never opened\n";
    status = 1;
  }
  for (const char* stop : TourStops) {
    if (status != 0 || stopRequested()) {
      break;
    }
    // Staying before loading gives the scene just reached its time on screen: the main menu on the
    // first pass, and the last stop after the loop.
    tour.stay(SecondsPerStop);
    ZOLTApplication::LoadLevel(session.engine(), stop);
    if (!tour.until(stop) && !stopRequested()) {
      out << "Scene " << stop << " never opened\n";
      status = 1;
    }
  }
  if (status == 0) {
    tour.stay(SecondsPerStop);
  }
  out << "Offscreen session drew " << tour.frames() << " frames, " << tour.millisecondsPerFrame()
      << " ms each on average\n";
  // The echo holds a reference to out, so it is removed before returning, and lines logged while
  // the session is torn down are not printed.
  session.log().setEcho({});
  return status;
}

}  // namespace ringway::window
