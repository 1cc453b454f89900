#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// A headless engine with the interface installed on the default 1280 x 720 screen, where a canvas
/// with the default reference resolution maps one canvas unit to one pixel. Frames last 1/64 s, so
/// times add up exactly.
class UiFixture : public EngineFixture {
 protected:
  static constexpr float Frame = 1.0F / 64.0F;

  UiFixture() : ui(rw::ui::installInterface(engine())) {}

  /// Builds and loads a scene; it is live (awake, enabled, started, one update) afterwards.
  /// Builds and loads a scene; it is live (awake, enabled, started, one update) afterwards. A
  /// later call replaces it with a new one.
  void build(const std::function<void(rw::Scene&)>& make) {
    const std::string name = "UiTest" + std::to_string(builds_++);
    engine().scenes().add(name, [make](rw::Scene& s) { make(s); });
    engine().scenes().load(name);
    engine().tick(Frame);
  }
  void step(int count = 1) { frames(count, Frame); }

  /// A root object with a canvas.
  static rw::GameObject& canvasRoot(rw::Scene& scene, const std::string& name = "Canvas") {
    rw::GameObject& root = scene.create(name);
    root.addComponent<rw::ui::Canvas>();
    return root;
  }
  /// A child whose rectangle is centred on `centre` (pixels from the parent's bottom-left) and
  /// `size` large.
  static rw::GameObject& box(rw::GameObject& parent, const std::string& name, glm::vec2 centre,
                             glm::vec2 size) {
    rw::GameObject& object = parent.scene().create(name, &parent);
    auto& rect = object.addComponent<rw::ui::RectTransform>();
    rect.setAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return object;
  }

  // Pointer actions, each one frame.
  void pointerDown(glm::vec2 at) {
    engine().input().setMousePosition(at);
    engine().input().pressMouse(0);
    step();
  }
  void pointerMove(glm::vec2 at) {
    engine().input().setMousePosition(at);
    step();
  }
  void pointerUp(glm::vec2 at) {
    engine().input().setMousePosition(at);
    engine().input().releaseMouse(0);
    step();
  }
  void clickAt(glm::vec2 at) {
    pointerDown(at);
    pointerUp(at);
  }

  rw::ui::InterfaceSystem& ui;

 private:
  int builds_ = 0;
};

}  // namespace ringway::testing
