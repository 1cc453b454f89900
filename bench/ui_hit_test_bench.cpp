// Cost of hit-testing the pointer against an interface of 500 widgets: 20 panels with 24 buttons
// each, every one an image with a button, front to back as a press or a hover needs it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

constexpr int Panels = 20;
constexpr int ButtonsPerPanel = 24;
constexpr int WidgetCount = Panels * (ButtonsPerPanel + 1);

rw::GameObject& widget(rw::Scene& scene, rw::GameObject& parent, glm::vec2 centre, glm::vec2 size) {
  rw::GameObject& object = scene.create("Widget", &parent);
  auto& rect = object.addComponent<rw::ui::RectTransform>();
  rect.setAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
  rect.anchoredPosition = centre;
  rect.sizeDelta = size;
  object.addComponent<rw::ui::Image>().sprite = "button";
  return object;
}

/// Panels of 4 x 6 buttons tiled over the left part of the screen, leaving the right edge empty.
void buildScreen(rw::Scene& scene) {
  rw::GameObject& root = scene.create("Canvas");
  root.addComponent<rw::ui::Canvas>();
  for (int p = 0; p < Panels; ++p) {
    const int column = p % 5;
    const int row = p / 5;
    const glm::vec2 panelCentre{100.0F + static_cast<float>(column) * 200.0F,
                                90.0F + static_cast<float>(row) * 180.0F};
    rw::GameObject& panel = widget(scene, root, panelCentre, {190, 170});
    for (int b = 0; b < ButtonsPerPanel; ++b) {
      const int column = b % 4;
      const int row = b / 4;
      const glm::vec2 centre{20.0F + static_cast<float>(column) * 45.0F,
                             15.0F + static_cast<float>(row) * 27.0F};
      widget(scene, panel, centre, {40, 24}).addComponent<rw::ui::Button>();
    }
  }
}

class Screen {
 public:
  Screen() : ui_(&rw::ui::installInterface(host_.engine())) { host_.loadScene(buildScreen); }
  rw::ui::InterfaceSystem& ui() { return *ui_; }
  rw::Engine& engine() { return host_.engine(); }

 private:
  ringway::bench::EngineHost host_;
  rw::ui::InterfaceSystem* ui_ = nullptr;
};

/// The worst case: a point on no widget, so every one of the 500 is visited.
void BM_HitTest500WidgetsMiss(benchmark::State& state) {
  Screen screen;
  const glm::vec2 point{1200.0F, 700.0F};
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.ui().hitTest(point));
  }
  state.SetItemsProcessed(state.iterations() * WidgetCount);
}
BENCHMARK(BM_HitTest500WidgetsMiss);

/// A button of the backmost panel: everything in front of it is visited first.
void BM_HitTest500WidgetsBackmostButton(benchmark::State& state) {
  Screen screen;
  const glm::vec2 point{100.0F - 95.0F + 20.0F, 90.0F - 85.0F + 15.0F};
  if (!screen.ui().hitTest(point).control) {
    state.SkipWithError("the point does not land on a button");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.ui().hitTest(point));
  }
  state.SetItemsProcessed(state.iterations() * WidgetCount);
}
BENCHMARK(BM_HitTest500WidgetsBackmostButton);

/// Points spread evenly over the screen, one per hit test: what presses cost on average.
void BM_HitTest500WidgetsSpreadPoints(benchmark::State& state) {
  Screen screen;
  std::vector<glm::vec2> points;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      points.emplace_back(80.0F + static_cast<float>(x) * 160.0F, 45.0F + static_cast<float>(y) * 90.0F);
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.ui().hitTest(points[next]));
    next = (next + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations() * WidgetCount);
}
BENCHMARK(BM_HitTest500WidgetsSpreadPoints);

/// A whole engine frame while the pointer moves over the 500 widgets (hover tracking).
void BM_FrameWithPointerOver500Widgets(benchmark::State& state) {
  Screen screen;
  float x = 0.0F;
  for (auto _ : state) {
    x = x > 990.0F ? 0.0F : x + 7.0F;
    screen.engine().input().setMousePosition({x, 300.0F});
    screen.engine().tick(1.0F / 60.0F);
  }
}
BENCHMARK(BM_FrameWithPointerOver500Widgets);

}  // namespace
