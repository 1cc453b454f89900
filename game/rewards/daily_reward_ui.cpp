/*
 * Highlights one day's cell as today's by changing its heading, moving the shared glow under it
 * and animating its parts.
 */
#include "game/rewards/daily_reward_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/effects/scale_up_down.hpp"

namespace ringway {
namespace {

// A part that already has a ScaleUpDown is left alone, so marking the cell again adds no second
// one.
void pulse(rw::Component* part) {
  if (part != nullptr && part->gameObject().getComponent<ScaleUpDown>() == nullptr) {
    part->gameObject().addComponent<ScaleUpDown>();
  }
}

}  // namespace

void DailyRewardUI::MarkAsClaim(const rw::ObjectHandle& Glow) {
  if (rw::ui::Text* heading = Heading.get()) {
    heading->color = TodayColour;
    heading->text = "Today";
  }
  if (rw::GameObject* glow = Glow.get()) {
    glow->setActive(true);
    glow->setParent(gameObject().handle());
    // Set after the new parent, because a local position is measured from it.
    glow->transform().localPosition = glm::vec3(0.0F);
    if (auto* rect = glow->getComponent<rw::ui::RectTransform>()) {
      rect->anchoredPosition = glm::vec2(0.0F);
    }
  }
  pulse(Icon.get());
  pulse(Name.get());
  pulse(Ammount.get());
}

}  // namespace ringway
