#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.hpp"

struct ImFont;

namespace rw::ui {

/// How a text is to be fitted: the size it wants and the floor it may shrink to, both in pixels.
struct TextFit {
  float pixels = 24.0F;
  float minPixels = 14.4F;
  TextOverflow overflow = TextOverflow::Wrap;
};

/// The fit of a `Text` component drawn at `canvasScale` pixels per canvas unit.
[[nodiscard]] TextFit fitOf(const Text& text, float canvasScale);

/// A text laid out in a box: the size it is drawn at and its lines, each with its width. The
/// block is never wider nor taller than the box, except where the box cannot hold even one line
/// at the floor size (then `fits` is false and one cut line is given).
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0.0F;
  };
  float pixels = 0.0F;
  float lineHeight = 0.0F;
  std::vector<Line> lines;
  /// The block's extent: the widest line by the height of all lines.
  glm::vec2 size{0.0F};
  /// Shrunk below the wanted size.
  bool shrunk = false;
  /// Cut (ellipsis) or lines left out.
  bool truncated = false;
  /// The block lies inside the box.
  bool fits = true;
};

/// Lays `text` out in a box of `box` pixels with `font`: at the wanted size when every line fits
/// (words wrapped to the width, unless `fit.overflow` keeps one line), otherwise at the largest
/// size down to the floor that does; at the floor, what still does not fit is cut and ends in
/// "...". Needs only the font's glyph data, so it works headless (see `FontSet`).
[[nodiscard]] TextLayout layoutText(const ImFont& font, std::string_view text, glm::vec2 box,
                                    const TextFit& fit);

/// Usage, for a screen or a test that wants to know how a caption will look:
///
///     rw::ui::FontSet fonts(log, {body, display, fallback});
///     const rw::ui::TextFit fit = rw::ui::fitOf(text, canvasScale);
///     const auto layout = rw::ui::layoutText(fonts.face(text.face, fit.pixels), text.text, rect.size(),
///     fit); if (layout.truncated) { ... give it more room ... }

}  // namespace rw::ui
