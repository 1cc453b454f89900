// The interface's share of a drawn frame at 1280 x 720 offscreen (Mesa's software renderer), at
// the Medium quality level: the main menu with the daily rewards open, and a level in play. Each
// is timed whole, then with every canvas switched off (the 3D scene alone) in the same run; the
// difference is what the interface costs. Every timed frame ends with glFinish.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/shell/scene_names.hpp"

namespace {

bool shows(rw::Engine& engine, const char* name) {
  const rw::GameObject* object = engine.findAny(name);
  return object != nullptr && object->activeInHierarchy();
}

/// Every object that holds a canvas, in every loaded scene.
std::vector<rw::GameObject*> canvases(rw::Engine& engine) {
  std::vector<rw::GameObject*> found;
  for (rw::Scene* scene : engine.scenes().loaded()) {
    for (const auto& object : scene->objects()) {
      if (object->getComponent<rw::ui::Canvas>() != nullptr && object->activeSelf()) {
        found.push_back(object.get());
      }
    }
  }
  return found;
}

/// range(0): 1 draws the interface, 0 switches every canvas off before the timed frames.
/// `ready` says when the screen to time is on show; the run skips when it never is.
template <class Ready>
void screenFrames(benchmark::State& state, const char* scene, Ready ready) {
  std::string error;
  auto host = ringway::bench::ScreenHost::open({1280, 720}, ringway::bench::Quality::Medium, error);
  if (host == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!host->showUntil(scene, ready, 600)) {
    state.SkipWithError("the screen to time never showed");
    return;
  }
  if (state.range(0) == 0) {
    for (rw::GameObject* canvas : canvases(host->engine())) {
      canvas->setActive(false);
    }
  }
  for (auto _ : state) {
    host->frame();
  }
}

void BM_MainMenuDailyRewardsInterface(benchmark::State& state) {
  // From the start scene, as a first visit: the daily rewards open over the menu.
  screenFrames(state, "", [](rw::Engine& engine) {
    return engine.scenes().activeName() == ringway::scenes::MainMenu &&
           shows(engine, "DailyRewardCloseButton");
  });
}
BENCHMARK(BM_MainMenuDailyRewardsInterface)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_LevelInPlayInterface(benchmark::State& state) {
  int frames = 0;
  screenFrames(state, ringway::scenes::GamePlay, [&frames](rw::Engine& engine) {
    return engine.scenes().activeName() == ringway::scenes::GamePlay && ++frames > 120;
  });
}
BENCHMARK(BM_LevelInPlayInterface)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
