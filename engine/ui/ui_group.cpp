#include "engine/ui/ui_group.hpp"

#include <algorithm>

namespace rw::ui {

void UIGroup::setAlpha(float value) {
  alpha = std::clamp(value, 0.0F, 1.0F);
}

}  // namespace rw::ui
