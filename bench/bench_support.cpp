/*
 * Builds the hosts that benchmarks run in: a bare engine, the whole game without a window, and the
 * game drawing into an offscreen window. Each host owns a scratch folder for its stored data,
 * which is deleted along with it. Drawing hosts are opened first, then shown a scene with untimed
 * warm-up steps, and only then timed frame by frame.
 */
#include "bench/bench_support.hpp"

#include <unistd.h>

#include <fstream>
#include <random>

#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway::bench {

ScratchFolder::ScratchFolder() {
  std::random_device seed;
  // The process id keeps parallel runs apart, and the random number separates several folders
  // within one process.
  path_ = std::filesystem::temp_directory_path() /
          ("ringway-bench-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload reports a failed removal instead of throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

long long writeSyscalls() {
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  // Reads name and number pairs, so "syscw: 42" returns 42; an unopenable file ends the loop at
  // once and gives -1.
  while (io >> name >> value) {
    if (name == "syscw:") {
      return value;
    }
  }
  return -1;
}

EngineHost::EngineHost()
    : platform_(folder_.path()),
      prefs_(folder_.path() / "prefs.sqlite", log_),
      engine_(platform_, prefs_, log_, 1) {}

void EngineHost::loadScene(rw::SceneBuildStep build, int warmUpFrames, float step) {
  engine_.scenes().add("Bench", std::move(build));
  engine_.scenes().load("Bench");
  for (int i = 0; i < warmUpFrames; ++i) {
    engine_.tick(step);
  }
}

GameHost::GameHost() : session_(folder_.path(), 1) {}

bool GameHost::launchToMainMenu() {
  session_.launch();
  // At 60 frames a second the limit is about 1800 frames.
  return runUntil([this] { return engine().scenes().activeName() == scenes::MainMenu; }, 30.0F);
}

std::unique_ptr<rw::SdlWindow> openOffscreen(ScreenSize size, std::string& error) {
  rw::WindowOptions options;
  options.offscreen = true;
  options.width = size.width;
  options.height = size.height;
  return rw::SdlWindow::open(options, error);
}

void finishDrawing() {
  using GlFinish = void (*)();
  reinterpret_cast<GlFinish>(rw::SdlWindow::procAddress("glFinish"))();  // NOLINT
}

std::unique_ptr<ScreenHost> ScreenHost::open(ScreenSize size, Quality quality, std::string& error) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<ScreenHost> host(new ScreenHost());
  host->window_ = openOffscreen(size, error);
  if (host->window_ == nullptr) {
    error = "no offscreen OpenGL: " + error;
    return nullptr;
  }
  host->session_ = std::make_unique<window::ScreenSession>(*host->window_, host->folder_.path(), 1);
  if (const auto& problem = host->session_->problem()) {
    error = *problem;
    return nullptr;
  }
  // Stored as a player would, so that the run starts at it.
  host->engine().prefs().setInt(keys::QualityLevel, static_cast<int>(quality));
  return host;
}

ScreenHost::~ScreenHost() {
  session_.reset();
}

bool ScreenHost::show(std::string_view scene, int warmUpFrames) {
  if (!session_->launch(scene)) {
    return false;
  }
  for (int i = 0; i < warmUpFrames; ++i) {
    step();
  }
  // An empty name accepts whichever scene is active by now.
  return scene.empty() || engine().scenes().activeName() == scene;
}

void ScreenHost::frame() {
  step();
  finishDrawing();
}

void ScreenHost::step() {
  session_->engine().tick(Frame);
  window_->swap();
}

}  // namespace ringway::bench
