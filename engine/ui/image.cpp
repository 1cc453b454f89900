#include "engine/ui/image.hpp"

#include <algorithm>

namespace rw::ui {

void Image::setFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

}  // namespace rw::ui
