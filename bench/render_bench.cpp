// Frame cost of drawing through SDL's offscreen driver at 1280 x 720 (Mesa's software renderer on
// a machine without a GPU): the main menu and a level in play at each quality level, beside two
// anchors measured in the same run (a frame that only clears and swaps, and a bare frame that
// draws Dear ImGui's demo window), and the time from opening the window to the first drawn frame. Every timed
// frame ends with glFinish, so the figures hold the rasteriser's work and not just its queueing.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <string>

#include "bench/bench_support.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/overlay_drawer.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace {

using GlClearColor = void (*)(float, float, float, float);
using GlClear = void (*)(unsigned);

using ringway::bench::finishDrawing;
using ringway::bench::Quality;
using ringway::bench::ScreenHost;

constexpr ringway::bench::ScreenSize Size720{1280, 720};

void BM_ClearAndSwapFrame(benchmark::State& state) {
  std::string error;
  auto window = ringway::bench::openOffscreen(Size720, error);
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
    finishDrawing();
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
  auto window = ringway::bench::openOffscreen(Size720, error);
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
    finishDrawing();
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
  auto host = ScreenHost::open(Size720, static_cast<Quality>(state.range(0)), error);
  if (host == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  host->engine().prefs().setInt(ringway::keys::SelectedLevel, level);
  if (!host->show(scene, warmUpFrames)) {
    state.SkipWithError(("the scene on show is " + host->engine().scenes().activeName()).c_str());
    return;
  }
  for (auto _ : state) {
    host->frame();
  }
  if (const auto* renderer = host->engine().system<rw::render::gl::GlRenderer>()) {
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
    // The scratch data folder is made inside the timing too: one directory, next to nothing.
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    auto host = ScreenHost::open(Size720, Quality::Medium, error);
    if (host == nullptr) {
      state.SkipWithError(error.c_str());
      return;
    }
    host->show({}, 0);
    host->frame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
