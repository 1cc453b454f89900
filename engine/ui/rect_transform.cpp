/*
 * Lays out an object by collecting its ancestors up to the root and applying childFrame back down
 * from the outermost enabled canvas. Nothing is cached, so a changed anchor or scale shows in the
 * next call.
 */
#include "engine/ui/rect_transform.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface_system.hpp"

namespace rw::ui {

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

void RectTransform::stretch() {
  setAnchors(glm::vec2(0.0F), glm::vec2(1.0F));
  anchoredPosition = glm::vec2(0.0F);
  sizeDelta = glm::vec2(0.0F);
}

Rect RectTransform::worldRect() const {
  return worldFrameOf(gameObject()).rect;
}

RectFrame worldFrameOf(const GameObject& object) {
  // The chain from the object up to the root; the outermost canvas on it covers the screen.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o != nullptr; o = o->parent().get()) {
    chain.push_back(o);
  }
  std::size_t top = chain.size();
  // The chain starts with the object and ends with the root, so counting down meets the outermost
  // canvas first.
  for (std::size_t i = chain.size(); i-- > 0;) {
    if (const auto* canvas = chain[i]->getComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
      top = i;
      break;
    }
  }
  const glm::vec2 screen = screenSize(object.engine());
  RectFrame frame{Rect{glm::vec2(0.0F), screen}, glm::vec2(1.0F)};
  std::size_t next = chain.size();
  if (top < chain.size()) {
    frame.scale = glm::vec2(chain[top]->getComponent<Canvas>()->scaleFor(screen));
    // The canvas's own layout and scale are skipped. With four objects and the canvas at index 2,
    // childFrame runs for 1 and then 0.
    next = top;
  }
  while (next-- > 0) {
    const GameObject* o = chain[next];
    frame = childFrame(frame, o->getComponent<RectTransform>(), glm::vec2(o->transform().localScale));
  }
  return frame;
}

}  // namespace rw::ui
