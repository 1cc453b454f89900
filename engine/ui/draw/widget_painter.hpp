#pragma once

#include <glm/glm.hpp>

#include "engine/ui/draw/paint_target.hpp"

namespace rw::ui {

class Image;
class Selectable;
class Text;

/// The look of interface parts whose picture is missing (a sprite that is not there).
namespace look {
inline constexpr glm::vec4 PlaceholderFill{0.17F, 0.23F, 0.33F, 0.94F};
inline constexpr glm::vec4 PlaceholderEdge{1.0F, 1.0F, 1.0F, 0.22F};
inline constexpr glm::vec4 Accent{0.30F, 0.62F, 1.0F, 1.0F};
inline constexpr glm::vec4 Track{0.08F, 0.10F, 0.14F, 0.9F};
/// How much an input field's placeholder is dimmed.
inline constexpr float PlaceholderDim = 0.55F;
}  // namespace look

/// Draws an image over `rect`: its sprite tinted by the image colour times `tint`, or, with no
/// sprite named, a plain rectangle of that colour (a named sprite that cannot be read draws a
/// placeholder panel in its place). Filled images show the share `fillAmount`, from the left;
/// sliced images keep their border (`sliceBorder`) unstretched, at `canvasScale`.
void paintImage(const PaintTarget& target, const Image& image, const Rect& rect, const glm::vec4& tint,
                float alpha, float canvasScale = 1.0F);

/// Draws a text centred in `rect`; `canvasScale` turns its size into interface pixels.
void paintText(const PaintTarget& target, const Text& text, const Rect& rect, float canvasScale, float alpha);

/// Draws what a control shows beyond its image: a background when it has no image, the toggle's
/// check mark, the slider's fill and handle, the drop-down's arrow and open list, the input
/// field's focus edge and caret.
void paintControl(const PaintTarget& target, const Selectable& control, const Rect& rect, float canvasScale,
                  float alpha, bool hasImage);

}  // namespace rw::ui
