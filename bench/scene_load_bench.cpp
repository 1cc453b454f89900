// Loading "GamePlay" through the loading scene, as a result screen's button or the level
// selection's play button does: timed from the frame after the loading screen's fixed wait, when
// the asynchronous load is under way, until the frame in which "GamePlay" is active and started.
// Argument 0 loads the task levels, 1 the parking challenges.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game_session.hpp"
#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/play_mode.hpp"
#include "game/shell/async_scene_loader.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace {

constexpr float Frame = 1.0F / 60.0F;

template <class Done>
bool runUntil(ringway::GameSession& session, Done done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds / Frame) && !done(); ++i) {
    session.frame(Frame);
  }
  return done();
}

void BM_LoadGamePlay(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  ringway::GameSession session(folder.path(), 1);
  rw::Engine& engine = session.engine();
  session.launch();
  runUntil(
      session, [&] { return engine.scenes().activeName() == ringway::scenes::MainMenu; }, 30.0F);
  engine.prefs().setInt(ringway::keys::TotalLevels, 50);
  engine.prefs().setInt(ringway::keys::SelectedLevel, 0);
  ringway::choosePlayMode(engine.prefs(),
                          state.range(0) == 1 ? ringway::PlayMode::Parking : ringway::PlayMode::Tasks);
  for (auto _ : state) {
    engine.setTimeScale(1.0F);
    ringway::ZOLTApplication::LoadLevel(engine, ringway::scenes::GamePlay);
    const bool waited = runUntil(
        session,
        [&] {
          const auto* loader = engine.findComponent<ringway::ASyncSceneLoader>();
          return loader != nullptr && loader->async != nullptr;
        },
        5.0F);
    if (!waited) {
      state.SkipWithError("the loading scene never began the load");
      return;
    }
    const auto started = std::chrono::steady_clock::now();
    const bool active = runUntil(
        session, [&] { return engine.scenes().activeName() == ringway::scenes::GamePlay; }, 5.0F);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!active) {
      state.SkipWithError("\"GamePlay\" never became active");
      return;
    }
  }
}
BENCHMARK(BM_LoadGamePlay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
