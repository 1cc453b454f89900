// Frame cost of drawing through SDL's offscreen driver at 1280 x 720 (Mesa's software renderer on
// a machine without a GPU): the main menu and a level in play at each quality level, beside two
// anchors measured in the same run (a frame that only clears and swaps, and a bare frame that
// draws Dear ImGui's demo window), and the time from opening the window to the first drawn frame. Every timed
// frame ends with glFinish, so the figures hold the rasteriser's work and not just its queueing.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/window/screen_session.hpp"
#include "bench/bench_support.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/overlay_drawer.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace {

using GlFinish = void (*)();
using GlClearColor = void (*)(float, float, float, float);
using GlClear = void (*)(unsigned);

rw::WindowOptions offscreen720() {
  rw::WindowOptions options;
  options.offscreen = true;
  options.width = 1280;
  options.height = 720;
  return options;
}

/// Waits for the rasteriser. Looked up for each window: SDL unloads the GL library with the last one.
void finish() {
  reinterpret_cast<GlFinish>(rw::SdlWindow::procAddress("glFinish"))();  // NOLINT
}

void BM_ClearAndSwapFrame(benchmark::State& state) {
  std::string error;
  auto window = rw::SdlWindow::open(offscreen720(), error);
  if (window == nullptr) {
    state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    return;
  }
  const auto clearColor =
      reinterpret_cast<GlClearColor>(rw::SdlWindow::procAddress("glClearColor"));       // NOLINT
  const auto clear = reinterpret_cast<GlClear>(rw::SdlWindow::procAddress("glClear"));  // NOLINT
  for (auto _ : state) {
    clearColor(0.1F, 0.2F, 0.3F, 1.0F);
    clear(0x00004000U | 0x00000100U);  // colour and depth
    window->swap();
    finish();
  }
}
BENCHMARK(BM_ClearAndSwapFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The anchor the scene frames are judged against: a frame that clears and draws ImGui's demo
/// window through the game's interface drawer, with nothing of the game.
void BM_BareImGuiDemoFrame(benchmark::State& state) {
  std::string error;
  auto window = rw::SdlWindow::open(offscreen720(), error);
  if (window == nullptr) {
    state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    return;
  }
  rw::render::gl::GlApi api;
  if (!api.load(&rw::SdlWindow::procAddress).empty()) {
    state.SkipWithError("OpenGL functions missing");
    return;
  }
  rw::render::gl::OverlayDrawer drawer(api);
  if (const rw::render::gl::GlStatus built = drawer.initialise(); !built) {
    state.SkipWithError(built.reason().c_str());
    return;
  }
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1280.0F, 720.0F);
  io.DeltaTime = 1.0F / 60.0F;
  io.IniFilename = nullptr;
  drawer.uploadFonts(*io.Fonts);
  for (auto _ : state) {
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api.Viewport(0, 0, 1280, 720);
    api.ClearColor(0.1F, 0.2F, 0.3F, 1.0F);
    api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ImGui::NewFrame();
    ImGui::ShowDemoWindow();
    ImGui::Render();
    drawer.draw(*ImGui::GetDrawData(), {1280, 720});
    window->swap();
    finish();
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_BareImGuiDemoFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// Plays `scene` for a while, then times whole engine frames (update, interface, drawing, swap).
/// `level` picks the level a driving scene shows (0 for the first).
void sceneFrames(benchmark::State& state, const char* scene, int warmUpFrames, int level = 0) {
  std::string error;
  auto window = rw::SdlWindow::open(offscreen720(), error);
  if (window == nullptr) {
    state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    return;
  }
  ringway::bench::ScratchFolder data;
  ringway::window::ScreenSession session(*window, data.path(), 1);
  if (session.problem()) {
    state.SkipWithError(session.problem()->c_str());
    return;
  }
  // Stored as a player would, so the run starts at it.
  session.engine().prefs().setInt(ringway::keys::QualityLevel, static_cast<int>(state.range(0)));
  session.engine().prefs().setInt(ringway::keys::SelectedLevel, level);
  session.launch(scene);
  for (int i = 0; i < warmUpFrames; ++i) {
    session.engine().tick(1.0F / 60.0F);
    window->swap();
  }
  if (session.engine().scenes().activeName() != scene) {
    state.SkipWithError(("the scene on show is " + session.engine().scenes().activeName()).c_str());
    return;
  }
  for (auto _ : state) {
    session.engine().tick(1.0F / 60.0F);
    window->swap();
    finish();
  }
  if (const auto* renderer = session.engine().system<rw::render::gl::GlRenderer>()) {
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["meshes"] = renderer->stats().items;
  }
}

void BM_MainMenuFrame(benchmark::State& state) {
  sceneFrames(state, ringway::scenes::MainMenu, 30);
}
BENCHMARK(BM_MainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_LevelInPlayFrame(benchmark::State& state) {
  sceneFrames(state, ringway::scenes::GamePlay, 120);
}
BENCHMARK(BM_LevelInPlayFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// Level 5: its road is wet, so the scene is also drawn mirrored into the road's reflection.
void BM_WetLevelInPlayFrame(benchmark::State& state) {
  sceneFrames(state, ringway::scenes::GamePlay, 120, 4);
}
BENCHMARK(BM_WetLevelInPlayFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// From nothing to the first frame on screen: the window and its context, the session (store,
/// engine, every system, the renderer's programs and the font), the start scene and its first
/// drawn frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    ringway::bench::ScratchFolder data;
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    auto window = rw::SdlWindow::open(offscreen720(), error);
    if (window == nullptr) {
      state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
      return;
    }
    {
      ringway::window::ScreenSession session(*window, data.path(), 1);
      session.launch();
      session.engine().tick(1.0F / 60.0F);
      window->swap();
      finish();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
