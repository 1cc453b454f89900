// Loading "GamePlay" through the loading scene, as a result screen's button or the level
// selection's play button does. A player waits for two things, stated apart:
// - the load itself (the benchmark's time): wall-clock time from the frame after the loading
//   screen's fixed wait, when the asynchronous load is under way, until the frame in which
//   "GamePlay" is active and started;
// - the loading screen's fixed wait before it begins the load (the `fixed_wait_ms` counter):
//   game time from the request to the load's start, the same on every machine.
// Argument 0 loads the task levels, 1 the parking challenges.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/play_mode.hpp"
#include "game/shell/async_scene_loader.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace {

void BM_LoadGamePlay(benchmark::State& state) {
  ringway::bench::GameHost game;
  rw::Engine& engine = game.engine();
  game.launchToMainMenu();
  engine.prefs().setInt(ringway::keys::TotalLevels, 50);
  engine.prefs().setInt(ringway::keys::SelectedLevel, 0);
  ringway::choosePlayMode(engine.prefs(),
                          state.range(0) == 1 ? ringway::PlayMode::Parking : ringway::PlayMode::Tasks);
  double fixedWait = 0.0;
  for (auto _ : state) {
    engine.setTimeScale(1.0F);
    const double requested = engine.time().unscaledTime;
    ringway::ZOLTApplication::LoadLevel(engine, ringway::scenes::GamePlay);
    const bool waited = game.runUntil(
        [&] {
          const auto* loader = engine.findComponent<ringway::ASyncSceneLoader>();
          return loader != nullptr && loader->async != nullptr;
        },
        5.0F);
    if (!waited) {
      state.SkipWithError("the loading scene never began the load");
      return;
    }
    fixedWait += engine.time().unscaledTime - requested;
    const auto started = std::chrono::steady_clock::now();
    const bool active =
        game.runUntil([&] { return engine.scenes().activeName() == ringway::scenes::GamePlay; }, 5.0F);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!active) {
      state.SkipWithError("\"GamePlay\" never became active");
      return;
    }
  }
  state.counters["fixed_wait_ms"] =
      benchmark::Counter(fixedWait * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadGamePlay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
