// Delayed calls: the cost of scheduling one, and of a frame with many waiting.
#include <benchmark/benchmark.h>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"

namespace {

class Timer : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Timer";
  static void describe(rw::TypeBuilder<Timer>& type) { type.op("Ring", &Timer::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};

struct World {
  ringway::bench::EngineHost host;
  rw::Engine& engine = host.engine();
  rw::Handle<Timer> timer;

  World() {
    host.loadScene(
        [this](rw::Scene& scene) { timer = scene.create("Timer").addComponent<Timer>().handleAs<Timer>(); });
  }
};

/// One `invoke` into a queue already holding 10 000 waiting calls (the queue is refilled
/// outside the timing so that it stays at that size).
void BM_ScheduleWith10000Pending(benchmark::State& state) {
  World world;
  Timer& timer = *world.timer;
  for (int i = 0; i < 10'000; ++i) {
    timer.invoke("Ring", 1000.0F + static_cast<float>(i));
  }
  int added = 0;
  for (auto _ : state) {
    timer.invoke("Ring", 500.0F);
    if (++added == 1000) {
      state.PauseTiming();
      timer.cancelInvoke();
      for (int i = 0; i < 10'000; ++i) {
        timer.invoke("Ring", 1000.0F + static_cast<float>(i));
      }
      added = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_ScheduleWith10000Pending);

/// A whole frame while 10 000 delayed calls wait and none is due.
void BM_FrameWith10000PendingCalls(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10'000; ++i) {
    world.timer->invoke("Ring", 1.0e6F + static_cast<float>(i));
  }
  for (auto _ : state) {
    world.engine.tick(1.0F / 60.0F);
  }
}
BENCHMARK(BM_FrameWith10000PendingCalls);

/// 10 000 calls falling due across frames: each frame runs the due ones.
void BM_DueCallsPerFrame(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 10'000; ++i) {
      world.timer->invoke("Ring", 0.0F);
    }
    state.ResumeTiming();
    world.engine.tick(1.0F / 60.0F);
  }
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_DueCallsPerFrame);

}  // namespace
