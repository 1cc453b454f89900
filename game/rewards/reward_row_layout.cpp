/*
 * Walks the children in order with a running left edge `x`, centring vertically each active one
 * that has a rect.
 */
#include "game/rewards/reward_row_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ringway {

void RewardRowLayout::Arrange() {
  float x = spacing * 0.5F;
  for (const auto& handle : gameObject().children()) {
    rw::GameObject* child = handle.get();
    auto* rect = child != nullptr ? child->getComponent<rw::ui::RectTransform>() : nullptr;
    if (rect == nullptr || !child->activeSelf()) {
      continue;
    }
    rect->setAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
    rect->pivot = {0.5F, 0.5F};
    // The pivot is the centre, hence half the width: with spacing 10 and two cells 100 wide, the
    // centres land at 55 and 165.
    rect->anchoredPosition = {x + rect->sizeDelta.x * 0.5F, 0.0F};
    x += rect->sizeDelta.x + spacing;
  }
}

}  // namespace ringway
