/*
 * Derives the group's alpha from the time since the last enable, so enabling the object again
 * restarts the fade.
 */
#include "game/interface/flash_fade.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {

void FlashFade::onEnable() {
  age_ = 0.0F;
  if (auto* group = gameObject().getComponent<rw::ui::UIGroup>()) {
    group->setAlpha(startAlpha);
  }
}

void FlashFade::update() {
  age_ += engine().time().unscaledDeltaTime;
  if (auto* group = gameObject().getComponent<rw::ui::UIGroup>()) {
    // A duration of zero or less gives 0 instead of dividing; by default 0.125 s leaves half, an
    // alpha of 0.275.
    const float left = seconds > 0.0F ? std::clamp(1.0F - age_ / seconds, 0.0F, 1.0F) : 0.0F;
    group->setAlpha(startAlpha * left);
  }
}

}  // namespace ringway
