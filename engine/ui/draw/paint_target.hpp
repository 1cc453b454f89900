#pragma once

#include <imgui.h>

#include <glm/glm.hpp>
#include <string_view>

#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace rw::render {
class OverlayTextures;
}

namespace rw::ui {

class FontSet;
class SpriteLibrary;

/// Where and how one picture of the interface is drawn: the draw lists, the font, and the mapping
/// from interface pixels (bottom-left origin) to the picture's pixels (top-left origin, times
/// `scale`).
struct PaintTarget {
  ImDrawList* list = nullptr;
  /// Drawn over everything else (open drop-down lists).
  ImDrawList* top = nullptr;
  /// The body face.
  ImFont* font = nullptr;
  /// Every face (null: the body face draws all text).
  const FontSet* fonts = nullptr;
  float screenHeight = 720.0F;
  float scale = 1.0F;
  render::OverlayTextures* textures = nullptr;
  SpriteLibrary* sprites = nullptr;
  /// Unscaled seconds, for the caret's blink.
  double time = 0.0;

  [[nodiscard]] ImVec2 topLeft(const Rect& r) const {
    return {r.min.x * scale, (screenHeight - r.max.y) * scale};
  }
  [[nodiscard]] ImVec2 bottomRight(const Rect& r) const {
    return {r.max.x * scale, (screenHeight - r.min.y) * scale};
  }
};

/// A colour in ImGui's packed form, its opacity multiplied by `alpha`.
[[nodiscard]] ImU32 packColor(const glm::vec4& color, float alpha = 1.0F);

/// The font that draws `face`, `pixels` high (in the picture), on this target.
[[nodiscard]] ImFont& faceOf(const PaintTarget& target, TextFace face, float pixels);

/// Draws `text` centred in `rect` (interface pixels), `pixels` high before the target's scale,
/// fitted to the rectangle (shrunk, wrapped, cut: see `layoutText`). Returns the right end of the
/// last line (for a caret), in the picture's pixels.
ImVec2 drawCenteredText(const PaintTarget& target, ImDrawList& list, const Rect& rect, std::string_view text,
                        float pixels, ImU32 color);

/// Draws a laid-out text block (`layoutText` in the picture's pixels) in `rect`, centred
/// vertically and aligned by `align`. Returns the right end of the last line.
ImVec2 drawTextLayout(const PaintTarget& target, ImDrawList& list, const Rect& rect, const TextLayout& layout,
                      const ImFont& font, TextAlign align, ImU32 color);

}  // namespace rw::ui
