#include "engine/ui/draw/paint_target.hpp"

#include <algorithm>
#include <vector>

namespace rw::ui {

ImU32 packColor(const glm::vec4& color, float alpha) {
  const glm::vec4 c = glm::clamp(glm::vec4(glm::vec3(color), color.a * alpha), 0.0F, 1.0F);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImVec2 drawCenteredText(const PaintTarget& target, ImDrawList& list, const Rect& rect, std::string_view text,
                        float pixels, ImU32 color) {
  const ImVec2 min = target.topLeft(rect);
  const ImVec2 max = target.bottomRight(rect);
  const float size = std::max(pixels * target.scale, 1.0F);
  const float width = std::max(max.x - min.x, size);
  const ImFont& font = *target.font;
  const float fontScale = size / font.FontSize;
  // Break into lines: hard breaks first, then words that do not fit.
  struct Line {
    const char* begin;
    const char* end;
    float width;
  };
  std::vector<Line> lines;
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  while (cursor < end) {
    const char* lineEnd = std::find(cursor, end, '\n');
    const char* start = cursor;
    while (start < lineEnd) {
      const char* wrap = font.CalcWordWrapPositionA(fontScale, start, lineEnd, width);
      if (wrap <= start) {
        wrap = start + 1;
      }
      const char* trimmed = wrap;
      while (trimmed > start && trimmed[-1] == ' ') {
        --trimmed;
      }
      lines.push_back({start, trimmed, font.CalcTextSizeA(size, FLT_MAX, 0.0F, start, trimmed).x});
      start = wrap;
      while (start < lineEnd && *start == ' ') {
        ++start;
      }
    }
    if (lineEnd == cursor) {
      lines.push_back({cursor, cursor, 0.0F});
    }
    cursor = lineEnd < end ? lineEnd + 1 : end;
  }
  const float lineHeight = size;
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = (min.y + max.y - total) * 0.5F;
  ImVec2 caret{(min.x + max.x) * 0.5F, (min.y + max.y - lineHeight) * 0.5F};
  for (const Line& line : lines) {
    const float x = (min.x + max.x - line.width) * 0.5F;
    list.AddText(&font, size, ImVec2(x, y), color, line.begin, line.end);
    caret = ImVec2(x + line.width, y);
    y += lineHeight;
  }
  return caret;
}

}  // namespace rw::ui
