/*
 * Copies the ring count into the text each frame and detects a pass by comparing it with the
 * previous frame's count. A rise sets burstAge_ to 0, and animateBurst then advances that age past
 * burstSeconds and returns it to -1, the idle state in which both reward objects are hidden.
 */
#include "game/interface/hud_ring_counter.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/tasks/rings_management.hpp"

namespace ringway {
namespace {

void show(rw::GameObject* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) {
    object->setActive(on);
  }
}

}  // namespace

std::string ringCountText(int passed, int total) {
  return std::to_string(passed) + " / " + std::to_string(total);
}

void HudRingCounter::update() {
  RingsManagement* rings = rings_.get();
  // A cached component that is gone or inactive is looked up again, so the counter can move on to
  // another one.
  if (rings == nullptr || !rings->isActiveAndEnabled()) {
    rings = engine().findComponent<RingsManagement>();
    rings_ = rings != nullptr ? rings->handleAs<RingsManagement>() : rw::Handle<RingsManagement>{};
  }
  if (rings == nullptr) {
    return;
  }
  const int passed = rings->currentShownRingIndex;
  if (rw::ui::Text* text = countText.get()) {
    text->text = ringCountText(passed, rings->totalRingsCount);
  }
  // The first reading only sets the baseline, as lastPassed_ is still -1; a falling count is
  // likewise taken over without a burst.
  if (lastPassed_ >= 0 && passed > lastPassed_) {
    burstAge_ = 0.0F;
  }
  lastPassed_ = passed;
  animateBurst();
}

void HudRingCounter::animateBurst() {
  rw::GameObject* ring = burst ? &burst->gameObject() : nullptr;
  rw::GameObject* plus = reward ? &reward->gameObject() : nullptr;
  if (burstAge_ < 0.0F) {
    show(ring, false);
    show(plus, false);
    return;
  }
  const float t = std::clamp(burstAge_ / burstSeconds, 0.0F, 1.0F);
  show(ring, true);
  show(plus, true);
  if (ring != nullptr) {
    const float scale = 1.0F + 2.0F * t;
    ring->transform().localScale = {scale, scale, 1.0F};
    burst->color.a = 1.0F - t;
  }
  if (plus != nullptr) {
    if (auto* rect = plus->getComponent<rw::ui::RectTransform>()) {
      // The resting height is read once, before the first offset. Read at each pass, it would
      // include the previous rise and the label would creep upward.
      if (!rewardBaseY_) {
        rewardBaseY_ = rect->anchoredPosition.y;
      }
      rect->anchoredPosition.y = *rewardBaseY_ + rewardRise * t;
    }
    // The square keeps the label readable longer than the ring: halfway through, its alpha is 0.75
    // against the ring's 0.5.
    reward->color.a = 1.0F - t * t;
  }
  burstAge_ += engine().time().unscaledDeltaTime;
  if (burstAge_ > burstSeconds) {
    burstAge_ = -1.0F;
  }
}

}  // namespace ringway
