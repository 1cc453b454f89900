#include "game/ads/icon_ad_position.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ringway {

void IconAdPosition::start() {
  rw::Scene* scene = engine().scenes().active();
  rw::GameObject* marker = scene != nullptr ? scene->findAny(MarkerName) : nullptr;
  if (marker == nullptr || marker == &gameObject()) {
    return;
  }
  // On the interface the local position is the rectangle's place on its canvas: anchors, pivot
  // and offset, the size staying the icon's own.
  auto* frame = gameObject().getComponent<rw::ui::RectTransform>();
  const auto* wanted = marker->getComponent<rw::ui::RectTransform>();
  if (frame != nullptr && wanted != nullptr) {
    frame->setAnchors(wanted->anchorMin, wanted->anchorMax);
    frame->pivot = wanted->pivot;
    frame->anchoredPosition = wanted->anchoredPosition;
    return;
  }
  transform().localPosition = marker->transform().localPosition;
}

}  // namespace ringway
