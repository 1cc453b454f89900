// The "GamePlay" scene on the autopilot: one simulated frame (vehicle physics and autopilot, rings,
// HUD, countdown, chase camera), and five simulated minutes of play. The last level is played
// (the longest road, twelve rings); when it ends, it is loaded again outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/autopilot.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"
#include "vehicle/find_vehicle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace {

constexpr int LastLevel = 49;
constexpr int FramesInFiveMinutes = 5 * 60 * 60;

/// A headless game playing the last level on the autopilot.
class AutopilotSession {
 public:
  AutopilotSession() {
    rw::Engine& engine = game_.engine();
    game_.launchToMainMenu();
    engine.prefs().setInt(ringway::keys::TotalLevels, 50);
    engine.prefs().setInt(ringway::keys::UnlockedLevelsCount, 50);
    startLevel();
  }

  /// One frame; a level that ended (time stopped on its result screen) starts again, untimed.
  void frame(benchmark::State& state) {
    game_.frame();
    if (game_.engine().timeScale() == 0.0F) {
      state.PauseTiming();
      startLevel();
      state.ResumeTiming();
    }
  }

  [[nodiscard]] bool ready() const { return ready_; }

 private:
  void startLevel() {
    rw::Engine& engine = game_.engine();
    engine.setTimeScale(1.0F);
    engine.prefs().setInt(ringway::keys::SelectedLevel, LastLevel);
    ringway::ZOLTApplication::LoadLevel(engine, ringway::scenes::GamePlay);
    game_.runUntil([&] { return engine.scenes().activeName() == ringway::scenes::Loading; }, 5.0F);
    ready_ = game_.runUntil(
        [&] {
          return engine.scenes().activeName() == ringway::scenes::GamePlay &&
                 rw::vehicle::findPlayerVehicle(engine).get() != nullptr;
        },
        30.0F);
    if (ready_) {
      rw::vehicle::findPlayerVehicle(engine)->gameObject().addComponent<ringway::Autopilot>();
    }
  }

  ringway::bench::GameHost game_;
  bool ready_ = false;
};

void BM_GamePlayFrame(benchmark::State& state) {
  AutopilotSession game;
  if (!game.ready()) {
    state.SkipWithError("the GamePlay scene never started");
    return;
  }
  for (auto _ : state) {
    game.frame(state);
  }
}
BENCHMARK(BM_GamePlayFrame);

void BM_FiveMinuteLevel(benchmark::State& state) {
  AutopilotSession game;
  if (!game.ready()) {
    state.SkipWithError("the GamePlay scene never started");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < FramesInFiveMinutes; ++i) {
      game.frame(state);
    }
  }
}
BENCHMARK(BM_FiveMinuteLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
