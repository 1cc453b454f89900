/*
 * Turns colours, faces and text blocks into ImGui draw calls for one `PaintTarget`.
 * `drawCenteredText` lays text out in picture pixels and passes the result to `drawTextLayout`,
 * which places the lines and returns where a caret belongs. The draw list is a separate argument,
 * so the same code serves the normal list and the top one.
 */
#include "engine/ui/draw/paint_target.hpp"

#include <algorithm>
#include <vector>

#include "engine/ui/text/font_set.hpp"

namespace rw::ui {

ImU32 packColor(const glm::vec4& color, float alpha) {
  // Clamping comes after the multiplication, so a tint that brightens a colour past 1 is cut to 1
  // instead of upsetting the packed bytes.
  const glm::vec4 c = glm::clamp(glm::vec4(glm::vec3(color), color.a * alpha), 0.0F, 1.0F);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImFont& faceOf(const PaintTarget& target, TextFace face, float pixels) {
  // With no font set, `target.font` draws every face and must not be null.
  return target.fonts != nullptr ? target.fonts->face(face, pixels) : *target.font;
}

ImVec2 drawTextLayout(const PaintTarget& target, ImDrawList& list, const Rect& rect, const TextLayout& layout,
                      const ImFont& font, TextAlign align, ImU32 color) {
  const ImVec2 min = target.topLeft(rect);
  const ImVec2 max = target.bottomRight(rect);
  float y = (min.y + max.y - layout.size.y) * 0.5F;
  // The caret's place if the layout has no lines: the middle of the rectangle, with one line's
  // height centred on it.
  ImVec2 caret{(min.x + max.x) * 0.5F, (min.y + max.y - layout.pixels) * 0.5F};
  for (const TextLayout::Line& line : layout.lines) {
    float x = (min.x + max.x - line.width) * 0.5F;
    if (align == TextAlign::Left) {
      x = min.x;
    } else if (align == TextAlign::Right) {
      x = max.x - line.width;
    }
    list.AddText(&font, layout.pixels, ImVec2(x, y), color, line.text.data(),
                 line.text.data() + line.text.size());
    caret = ImVec2(x + line.width, y);
    y += layout.lineHeight;
  }
  return caret;
}

ImVec2 drawCenteredText(const PaintTarget& target, ImDrawList& list, const Rect& rect, std::string_view text,
                        float pixels, ImU32 color) {
  const ImVec2 min = target.topLeft(rect);
  const ImVec2 max = target.bottomRight(rect);
  TextFit fit;
  fit.pixels = std::max(pixels * target.scale, 1.0F);
  // The text may shrink as far as a default `Text` component allows.
  fit.minPixels = fit.pixels * Text{}.minFontScale;
  const ImFont& font = *target.font;
  const TextLayout layout = layoutText(font, text, glm::vec2(max.x - min.x, max.y - min.y), fit);
  return drawTextLayout(target, list, rect, layout, font, TextAlign::Center, color);
}

}  // namespace rw::ui
