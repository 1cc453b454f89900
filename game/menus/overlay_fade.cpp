/*
 * Restarts its clock at each enable and lowers the group's alpha in proportion to the time passed:
 * at 0.07 of 0.35 seconds the alpha is 0.8.
 */
#include "game/menus/overlay_fade.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace ringway {

void OverlayFade::onEnable() {
  Group = gameObject().getHandle<rw::ui::UIGroup>();
  elapsed_ = 0.0F;
  if (rw::ui::UIGroup* group = Group.get()) {
    group->setAlpha(1.0F);
  }
}

void OverlayFade::update() {
  elapsed_ += engine().time().unscaledDeltaTime;
  // A zero or negative duration counts as finished at once, which also avoids the division.
  const float share = Duration > 0.0F ? std::min(elapsed_ / Duration, 1.0F) : 1.0F;
  if (rw::ui::UIGroup* group = Group.get()) {
    group->setAlpha(1.0F - share);
  }
  if (share >= 1.0F) {
    // The clock is not reset here, so this runs on every further update until the overlay is
    // hidden.
    if (Faded.empty()) {
      gameObject().sendMessage("HideBO");
    } else {
      Faded.invoke();
    }
  }
}

}  // namespace ringway
