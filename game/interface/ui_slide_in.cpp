/*
 * Animates a panel by easing `startingPosition`, the live position, toward `anchoredPosition`, the
 * target. `awake` must run first, as it finds the rectangle and copies its layout position into
 * both. Enabling the component moves the live position off screen, `update` then eases it along
 * the slide axis, and `place` writes it to the rectangle.
 */
#include "game/interface/ui_slide_in.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"

namespace ringway {

float smoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  // A `t` of 0.25 becomes 0.15625 here, so one call shrinks a gap of 1000 to about 844.
  t = -2.0F * t * t * t + 3.0F * t * t;
  return to * t + from * (1.0F - t);
}

void UI_SlideIn::describe(rw::TypeBuilder<UI_SlideIn>& type) {
  type.op("OpenWindow", &UI_SlideIn::OpenWindow).op("CloseWindow", &UI_SlideIn::CloseWindow);
}

void UI_SlideIn::awake() {
  rectObject = gameObject().getHandle<rw::ui::RectTransform>();
  if (const rw::ui::RectTransform* rect = rectObject.get()) {
    anchoredPosition = rect->anchoredPosition;
    startingPosition = rect->anchoredPosition;
  }
}

void UI_SlideIn::onEnable() {
  OpenWindow();
}

bool UI_SlideIn::horizontal() const {
  return slideType == SlideType::FromLeft || slideType == SlideType::FromRight;
}

void UI_SlideIn::OpenWindow() {
  const glm::vec2 screen = rw::ui::screenSize(engine());
  switch (slideType) {
    case SlideType::FromBottom:
      startingPosition.y = -screen.y - startingPosition.y;
      break;
    case SlideType::FromTop:
      startingPosition.y = startingPosition.y + screen.y;
      break;
    case SlideType::FromLeft:
      startingPosition.x = -screen.x - startingPosition.x;
      break;
    case SlideType::FromRight:
      startingPosition.x = startingPosition.x + screen.x;
      break;
  }
  place();
}

void UI_SlideIn::update() {
  // The step is taken once per frame without regard to elapsed time, so the slide runs faster at a
  // higher frame rate.
  if (horizontal()) {
    startingPosition.x = smoothStep(startingPosition.x, anchoredPosition.x, smooth);
  } else {
    startingPosition.y = smoothStep(startingPosition.y, anchoredPosition.y, smooth);
  }
  place();
}

void UI_SlideIn::CloseWindow() {
  // Changes the target alone; the panel travels there over the following `update` calls, which
  // ease y for the vertical slide types.
  anchoredPosition.y = 1.25F * rw::ui::screenSize(engine()).y;
}

void UI_SlideIn::place() {
  if (rw::ui::RectTransform* rect = rectObject.get()) {
    rect->anchoredPosition = startingPosition;
  }
}

}  // namespace ringway
