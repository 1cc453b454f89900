/*
 * Passes the screen rectangles of interface objects to the touch controls and turns the controls'
 * state back into pictures. Both `update` methods work out their output afresh from the current
 * layout and input and keep nothing between frames, so a changed layout needs no extra handling.
 */
#include "game/interface/touch_control_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ringway {

void TouchControlView::update() {
  const auto* rect = gameObject().getComponent<rw::ui::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  const rw::ui::Rect area = rect->worldRect();
  bool held = false;
  if (rw::vehicle::VehicleTouchButton* pedal = button.get()) {
    pedal->rect = {area.min.x, area.min.y, area.size().x, area.size().y};
    held = pedal->pressed();
  }
  if (rw::vehicle::VehicleSteeringWheel* w = wheel.get()) {
    w->centre = area.center();
    w->radius = std::min(area.size().x, area.size().y) * 0.5F;
    held = w->grabbed();
    if (rw::GameObject* k = knob.get()) {
      if (auto* knobRect = k->getComponent<rw::ui::RectTransform>()) {
        // The knob sits at the top of the rim when the wheel is straight; canvas units.
        const float turn = glm::radians(w->angle());
        // The wheel's `radius` above is in the units of `worldRect`, while this one comes from
        // `sizeDelta`, so the two are not interchangeable. A height of 200 gives r = 80, and an
        // angle of 90 puts the knob at (80, 0).
        const float r = rect->sizeDelta.y * 0.40F;
        knobRect->anchoredPosition = {r * std::sin(turn), r * std::cos(turn)};
      }
    }
  }
  if (rw::ui::Image* p = picture.get()) {
    const float shade = held ? 0.6F : 1.0F;
    p->color = {shade, shade, shade, held ? 0.95F : 0.8F};
  }
}

void TiltGauge::update() {
  const auto* rect = gameObject().getComponent<rw::ui::RectTransform>();
  rw::GameObject* m = marker.get();
  auto* markerRect = m != nullptr ? m->getComponent<rw::ui::RectTransform>() : nullptr;
  if (rect == nullptr || markerRect == nullptr || fullTilt <= 0.0F) {
    return;
  }
  // The guard above keeps this division off zero. With `fullTilt` 0.5, a reading of 0.25 gives a
  // share of 0.5, which on a gauge 200 wide puts the marker at x = 45.
  const float share = std::clamp(engine().input().acceleration().x / fullTilt, -1.0F, 1.0F);
  markerRect->anchoredPosition.x = share * rect->sizeDelta.x * 0.45F;
}

}  // namespace ringway
