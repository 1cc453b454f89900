// Cost of a whole engine frame over 10 000 updating components, against two floors: the same
// engine-allocated components' `update` called in a bare loop (the engine's memory layout, one
// object every few hundred bytes), and a plain virtual loop over 10 000 components packed in one
// `std::vector` (the best layout there is for virtual calls).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"

namespace {

constexpr int ComponentCount = 10'000;

class Spinner : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Spinner";
  void update() override { benchmark::DoNotOptimize(++turns); }
  long turns = 0;
};

void BM_EngineFrameWith10000Updates(benchmark::State& state) {
  ringway::bench::EngineHost host;
  host.loadScene([](rw::Scene& scene) {
    for (int i = 0; i < ComponentCount; ++i) {
      scene.create("Spinner").addComponent<Spinner>();
    }
  });
  for (auto _ : state) {
    host.engine().tick(ringway::bench::Frame);
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_EngineFrameWith10000Updates);

/// The floor in the engine's layout: the same 10 000 components the engine updates, called
/// through their virtual `update` in a plain loop, with nothing else of a frame around it.
void BM_BareVirtualLoop10000(benchmark::State& state) {
  ringway::bench::EngineHost host;
  std::vector<rw::Component*> components;
  host.loadScene([&components](rw::Scene& scene) {
    components.reserve(ComponentCount);
    for (int i = 0; i < ComponentCount; ++i) {
      components.push_back(&scene.create("Spinner").addComponent<Spinner>());
    }
  });
  for (auto _ : state) {
    for (rw::Component* component : components) {
      component->update();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_BareVirtualLoop10000);

/// The floor in the best layout: 10 000 components of the same type packed one after another in
/// a `std::vector`, called through their virtual `update` by base pointers in the same order.
/// The pointers stop the compiler from calling `Spinner::update` directly.
void BM_ContiguousVirtualLoop10000(benchmark::State& state) {
  std::vector<Spinner> spinners(ComponentCount);
  std::vector<rw::Component*> components;
  components.reserve(ComponentCount);
  for (Spinner& spinner : spinners) {
    components.push_back(&spinner);
  }
  benchmark::DoNotOptimize(components.data());
  for (auto _ : state) {
    for (rw::Component* component : components) {
      component->update();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
  state.counters["stride_bytes"] = static_cast<double>(sizeof(Spinner));
}
BENCHMARK(BM_ContiguousVirtualLoop10000);

}  // namespace
