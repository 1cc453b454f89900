#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/rect.hpp"

namespace rw {
class GameObject;
}

namespace rw::ui {

/// Where an interface object sits inside its parent's rectangle.
///
/// The anchors (0..1 of the parent's rectangle) give a reference box; `anchoredPosition` moves the
/// pivot away from the matching point of that box and `sizeDelta` is what the rectangle adds to the
/// box's size. Both are in canvas units, which the canvas scales to pixels. With equal anchors the
/// size delta is simply the size. The object's `Transform::localScale` (x, y) scales the rectangle
/// about its pivot, and everything below it; rotation is not taken into account.
class RectTransform : public Component {
 public:
  static constexpr std::string_view TypeName = "RectTransform";

  glm::vec2 anchorMin{0.5F};
  glm::vec2 anchorMax{0.5F};
  glm::vec2 pivot{0.5F};
  glm::vec2 anchoredPosition{0.0F};
  glm::vec2 sizeDelta{100.0F};

  /// Both anchors at once (a corner, an edge or the centre of the parent).
  void setAnchors(glm::vec2 min, glm::vec2 max);
  /// Anchors spanning the whole parent with no offsets: the rectangle is the parent's.
  void stretch();
  void setAnchoredPosition(float x, float y) { anchoredPosition = {x, y}; }
  void setSizeDelta(float x, float y) { sizeDelta = {x, y}; }

  /// The rectangle on screen, in pixels, computed from the parent chain up to the root canvas.
  [[nodiscard]] Rect worldRect() const;
};

/// A laid-out rectangle with the scale from canvas units to pixels that holds inside it.
struct RectFrame {
  Rect rect;
  glm::vec2 scale{1.0F};
};

/// The frame of a child laid out by `layout` (null: the child takes the parent's frame) inside
/// `parent`, with the child's own transform scale. Inline and written to keep the chain of
/// dependent operations short: every hit test lays out each widget it passes.
[[nodiscard]] inline RectFrame childFrame(const RectFrame& parent, const RectTransform* layout,
                                          glm::vec2 localScale) {
  if (layout == nullptr) {
    return parent;
  }
  const glm::vec2 parentSize = parent.rect.size();
  const glm::vec2 anchorLow = parent.rect.min + parentSize * layout->anchorMin;
  const glm::vec2 span = parentSize * (layout->anchorMax - layout->anchorMin);
  const glm::vec2 size = (span + layout->sizeDelta * parent.scale) * localScale;
  const glm::vec2 pivotPoint = anchorLow + span * layout->pivot + layout->anchoredPosition * parent.scale;
  RectFrame frame;
  frame.rect.min = pivotPoint - size * layout->pivot;
  frame.rect.max = frame.rect.min + size;
  frame.scale = parent.scale * localScale;
  return frame;
}

/// The screen rectangle of any object: the screen for a root canvas, its parent's rectangle for an
/// object without a `RectTransform`, and the laid-out rectangle otherwise. Outside every canvas the
/// screen stands in for the canvas, at scale 1.
[[nodiscard]] RectFrame worldFrameOf(const GameObject& object);

}  // namespace rw::ui
