#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_session.hpp"
#include "app/window/screen_session.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/prefs/preference_store.hpp"

namespace ringway::bench {

/// One frame of the benchmarks' fixed step.
inline constexpr float Frame = 1.0F / 60.0F;

/// A throw-away folder under the system's temporary directory.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Write system calls made by this process so far (the "syscw" line of /proc/self/io).
[[nodiscard]] long long writeSyscalls();

/// A bare engine (no game) on the headless platform, over a preference store in a scratch
/// folder: the host of the benchmarks that time one part of the engine. Install systems on
/// `engine()` before `loadScene`.
class EngineHost {
 public:
  EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  /// Registers `build` as the scene "Bench", loads it and runs `warmUpFrames` frames of `step`
  /// seconds, so that every component has started before the timing begins.
  void loadScene(rw::SceneBuildStep build, int warmUpFrames = 1, float step = Frame);

  [[nodiscard]] rw::Engine& engine() { return engine_; }
  [[nodiscard]] rw::Log& log() { return log_; }
  [[nodiscard]] rw::PreferenceStore& prefs() { return prefs_; }
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
  rw::Log log_;
  rw::HeadlessPlatform platform_;
  rw::PreferenceStore prefs_;
  rw::Engine engine_;
};

/// The whole game without a window, in a scratch data folder.
class GameHost {
 public:
  GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  /// Launches at the start scene and plays on until the main menu is up (false if it never is).
  bool launchToMainMenu();

  /// Runs frames until `done` holds or `seconds` of unscaled time have passed; whether it holds.
  template <class Done>
  bool runUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Frame) && !done(); ++i) {
      session_.frame(Frame);
    }
    return done();
  }

  void frame() { session_.frame(Frame); }
  [[nodiscard]] GameSession& session() { return session_; }
  [[nodiscard]] rw::Engine& engine() { return session_.engine(); }

 private:
  ScratchFolder folder_;
  GameSession session_;
};

/// The quality levels of the settings screen, as stored.
enum class Quality : int { Low = 0, Medium = 1, High = 2 };

/// The window a drawing host opens: SDL's offscreen driver at this size.
struct ScreenSize {
  int width = 1280;
  int height = 720;
};

/// Opens an offscreen window of `size`; null with `error` set when this machine cannot.
[[nodiscard]] std::unique_ptr<rw::SdlWindow> openOffscreen(ScreenSize size, std::string& error);

/// Waits for the rasteriser, so that a timed frame holds its drawing and not only its queueing.
/// Looked up on each call: SDL unloads the GL library with its last window.
void finishDrawing();

/// The game drawing into an offscreen window: the window, a screen session over a scratch data
/// folder, the quality level stored as a player would store it, and a scene on show.
class ScreenHost {
 public:
  /// Null with `error` set when there is no offscreen OpenGL or the session cannot draw.
  [[nodiscard]] static std::unique_ptr<ScreenHost> open(ScreenSize size, Quality quality, std::string& error);
  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;
  ~ScreenHost();

  /// Starts at `scene` (empty: the start scene) and draws `warmUpFrames` frames; false when
  /// `scene` is not the one on show afterwards (a scene the game lacks, or one that moved on).
  bool show(std::string_view scene, int warmUpFrames);

  /// Starts at `scene` and draws frames until `ready` holds, at most `frameLimit` of them.
  template <class Ready>
  bool showUntil(std::string_view scene, Ready ready, int frameLimit) {
    session_->launch(scene);
    for (int i = 0; i < frameLimit && !ready(engine()); ++i) {
      step();
    }
    return ready(engine());
  }

  /// One whole frame as the timed loops take it: update, drawing, swap, and the rasteriser's finish.
  void frame();
  /// One frame without waiting for the rasteriser (warm-up).
  void step();

  [[nodiscard]] rw::Engine& engine() { return session_->engine(); }
  [[nodiscard]] window::ScreenSession& session() { return *session_; }

 private:
  ScreenHost() = default;

  std::unique_ptr<rw::SdlWindow> window_;
  ScratchFolder folder_;
  // Declared after the window, so that it closes first: the window must outlive the session.
  std::unique_ptr<window::ScreenSession> session_;
};

}  // namespace ringway::bench
