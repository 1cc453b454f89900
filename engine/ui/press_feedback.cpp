/*
 * Moves an amount between 0 and 1 towards pressed or released each update and turns it into the
 * object's x and y scale.
 */
#include "engine/ui/press_feedback.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {
namespace {

void applyScale(GameObject& object, float scale) {
  glm::vec3& s = object.transform().localScale;
  s.x = scale;
  s.y = scale;
}

}  // namespace

void PressFeedback::update() {
  const auto* control = gameObject().getComponent<Selectable>();
  const bool pressed = control != nullptr && control->pointerDown() && control->interactableInHierarchy();
  // At a duration of 0.08 a frame of 0.02 seconds moves a quarter of the way; a duration of 0 or
  // less jumps at once.
  const float step = duration > 0.0F ? engine().time().unscaledDeltaTime / duration : 1.0F;
  const float before = amount_;
  amount_ = std::clamp(amount_ + (pressed ? step : -step), 0.0F, 1.0F);
  // At rest nothing is written, which leaves the scale free for other code.
  if (amount_ != before) {
    applyScale(gameObject(), 1.0F + (pressedScale - 1.0F) * amount_);
  }
}

void PressFeedback::onDisable() {
  if (amount_ != 0.0F) {
    amount_ = 0.0F;
    applyScale(gameObject(), 1.0F);
  }
}

}  // namespace rw::ui
