/*
 * Turns pointer positions into a value within the slider's range. A press or drag becomes a share
 * of the rectangle, then a value, and `setValue` is the one place that stores it and raises the
 * event.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace rw::ui {

void Slider::describe(TypeBuilder<Slider>& type) {
  type.op("SetValue", &Slider::setValue);
}

void Slider::setValue(float v, bool notify) {
  if (!std::isfinite(v)) {
    return;
  }
  // The bounds may be given in reverse, and `std::clamp` needs low <= high.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  float next = std::clamp(v, low, high);
  if (wholeNumbers) {
    next = std::round(next);
  }
  // Compared after snapping: with whole numbers, 3.2 and then 3.4 both give 3, so the second
  // raises no event.
  if (next == value_) {
    return;
  }
  value_ = next;
  if (notify) {
    onValueChanged.invoke(next);  // a copy: a handler may destroy the slider
  }
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) {
    return 0.0F;
  }
  // Works for a reversed range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0F, 1.0F);
}

void Slider::setNormalizedValue(float share, bool notify) {
  if (!std::isfinite(share)) {
    return;
  }
  const float t = std::clamp(share, 0.0F, 1.0F);
  setValue(minValue + (maxValue - minValue) * t, notify);
}

void Slider::pointerPressed(glm::vec2 position) {
  followPointer(position);
}

void Slider::pointerDragged(glm::vec2 position) {
  followPointer(position);
}

void Slider::followPointer(glm::vec2 position) {
  const glm::vec2 along = worldFrameOf(gameObject()).rect.normalized(position);
  switch (direction) {
    case SliderDirection::LeftToRight:
      setNormalizedValue(along.x);
      break;
    case SliderDirection::RightToLeft:
      setNormalizedValue(1.0F - along.x);
      break;
    case SliderDirection::BottomToTop:
      setNormalizedValue(along.y);
      break;
    case SliderDirection::TopToBottom:
      setNormalizedValue(1.0F - along.y);
      break;
  }
}

}  // namespace rw::ui
