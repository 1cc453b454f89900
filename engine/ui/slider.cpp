#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace rw::ui {

void Slider::setValue(float v, bool notify) {
  if (!std::isfinite(v)) {
    return;
  }
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  float next = std::clamp(v, low, high);
  if (wholeNumbers) {
    next = std::round(next);
  }
  if (next == value_) {
    return;
  }
  value_ = next;
  if (notify) {
    onValueChanged.invoke(value_);
  }
}

}  // namespace rw::ui
