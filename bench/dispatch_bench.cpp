// Cost of a whole engine frame over 10 000 updating components, against the floor of calling the
// same components' `update` in a bare loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/prefs/preference_store.hpp"

namespace {

constexpr int ComponentCount = 10'000;

class Spinner : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Spinner";
  void update() override { benchmark::DoNotOptimize(++turns); }
  long turns = 0;
};

void BM_EngineFrameWith10000Updates(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::HeadlessPlatform platform(folder.path());
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  rw::Engine engine(platform, prefs, 1);
  engine.scenes().add("Bench", [](rw::Scene& scene) {
    for (int i = 0; i < ComponentCount; ++i) {
      scene.create("Spinner").addComponent<Spinner>();
    }
  });
  engine.scenes().load("Bench");
  engine.tick(1.0F / 60.0F);
  for (auto _ : state) {
    engine.tick(1.0F / 60.0F);
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_EngineFrameWith10000Updates);

/// The floor: the same 10 000 components, called through their virtual `update` in a plain loop,
/// with nothing else of a frame around it.
void BM_BareVirtualLoop10000(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::HeadlessPlatform platform(folder.path());
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  rw::Engine engine(platform, prefs, 1);
  std::vector<rw::Component*> components;
  engine.scenes().add("Bench", [&components](rw::Scene& scene) {
    components.reserve(ComponentCount);
    for (int i = 0; i < ComponentCount; ++i) {
      components.push_back(&scene.create("Spinner").addComponent<Spinner>());
    }
  });
  engine.scenes().load("Bench");
  engine.tick(1.0F / 60.0F);
  for (auto _ : state) {
    for (rw::Component* component : components) {
      component->update();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_BareVirtualLoop10000);

}  // namespace
