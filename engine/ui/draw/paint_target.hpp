#pragma once

#include <imgui.h>

#include <glm/glm.hpp>
#include <string_view>

#include "engine/ui/rect.hpp"

namespace rw::render {
class OverlayTextures;
}

namespace rw::ui {

class SpriteLibrary;

/// Where and how one picture of the interface is drawn: the draw lists, the font, and the mapping
/// from interface pixels (bottom-left origin) to the picture's pixels (top-left origin, times
/// `scale`).
struct PaintTarget {
  ImDrawList* list = nullptr;
  /// Drawn over everything else (open drop-down lists).
  ImDrawList* top = nullptr;
  ImFont* font = nullptr;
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

/// Draws `text` centred in `rect` (interface pixels), wrapped to the rectangle's width, `pixels`
/// high before the target's scale. Returns the right end of the last line (for a caret), in the
/// picture's pixels.
ImVec2 drawCenteredText(const PaintTarget& target, ImDrawList& list, const Rect& rect, std::string_view text,
                        float pixels, ImU32 color);

}  // namespace rw::ui
