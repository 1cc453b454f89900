#include "engine/ui/text/text_layout.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace rw::ui {
namespace {

constexpr std::string_view Ellipsis = "...";
/// Sizes are tried in steps of this many pixels between the wanted size and the floor.
constexpr float ShrinkStep = 0.5F;
/// Line spacing as a share of the size: close enough for captions, open enough for accents.
constexpr float LineSpacing = 1.1F;

float widthOf(const ImFont& font, float pixels, std::string_view text) {
  if (text.empty()) {
    return 0.0F;
  }
  return const_cast<ImFont&>(font)
      .CalcTextSizeA(pixels, FLT_MAX, 0.0F, text.data(), text.data() + text.size())
      .x;
}

/// Splits at hard breaks, then (when wrapping) at spaces where a line would pass `width`.
std::vector<std::string_view> breakLines(const ImFont& font, float pixels, std::string_view text, float width,
                                         bool wrap) {
  std::vector<std::string_view> lines;
  const float scale = pixels / font.FontSize;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view paragraph = text.substr(begin, end - begin);
    if (!wrap || paragraph.empty()) {
      lines.push_back(paragraph);
    }
    while (wrap && !paragraph.empty()) {
      const char* start = paragraph.data();
      const char* stop = paragraph.data() + paragraph.size();
      const char* cut = const_cast<ImFont&>(font).CalcWordWrapPositionA(scale, start, stop, width);
      if (cut <= start) {
        cut = start + 1;
      }
      std::string_view line(start, static_cast<std::size_t>(cut - start));
      while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
      }
      lines.push_back(line);
      paragraph.remove_prefix(static_cast<std::size_t>(cut - start));
      while (!paragraph.empty() && paragraph.front() == ' ') {
        paragraph.remove_prefix(1);
      }
    }
    if (end == text.size()) {
      break;
    }
    begin = end + 1;
  }
  return lines;
}

/// `line` cut at a character boundary so that it and "..." fit `width`.
std::string withEllipsis(const ImFont& font, float pixels, std::string_view line, float width) {
  std::string_view kept = line;
  while (!kept.empty()) {
    if (widthOf(font, pixels, kept) + widthOf(font, pixels, Ellipsis) <= width) {
      break;
    }
    // Drop one whole letter: its UTF-8 continuation bytes, then its lead byte.
    while (kept.size() > 1 && (static_cast<unsigned char>(kept.back()) & 0xC0U) == 0x80U) {
      kept.remove_suffix(1);
    }
    kept.remove_suffix(1);
  }
  while (!kept.empty() && kept.back() == ' ') {
    kept.remove_suffix(1);
  }
  return std::string(kept) + std::string(Ellipsis);
}

struct Attempt {
  std::vector<std::string_view> lines;
  float widest = 0.0F;
  bool fits = false;
};

Attempt attempt(const ImFont& font, float pixels, std::string_view text, glm::vec2 box, bool wrap) {
  Attempt a;
  a.lines = breakLines(font, pixels, text, box.x, wrap);
  for (std::string_view line : a.lines) {
    a.widest = std::max(a.widest, widthOf(font, pixels, line));
  }
  const float height = pixels * LineSpacing * static_cast<float>(a.lines.size() - 1) + pixels;
  a.fits = a.widest <= box.x + 0.01F && height <= box.y + 0.01F;
  return a;
}

}  // namespace

TextFit fitOf(const Text& text, float canvasScale) {
  TextFit fit;
  fit.pixels = std::max(text.fontSize * canvasScale, 1.0F);
  const float floorShare =
      std::isfinite(text.minFontScale) ? std::clamp(text.minFontScale, 0.1F, 1.0F) : 1.0F;
  fit.minPixels = std::max(fit.pixels * floorShare, 1.0F);
  fit.overflow = text.overflow;
  return fit;
}

TextLayout layoutText(const ImFont& font, std::string_view text, glm::vec2 box, const TextFit& fit) {
  TextLayout layout;
  if (text.empty()) {
    return layout;
  }
  const bool wrap = fit.overflow == TextOverflow::Wrap;
  const float wanted = std::max(fit.pixels, 1.0F);
  const float floor = std::clamp(fit.minPixels, 1.0F, wanted);
  box = glm::max(box, glm::vec2(0.0F));
  // First on its own lines, shrinking down to the floor; then, for wrapping text, wrapped from the
  // wanted size down. A short caption keeps one line; a paragraph keeps its size.
  float pixels = wanted;
  Attempt chosen;
  for (const bool wrapped : {false, true}) {
    if (wrapped && !wrap) {
      break;
    }
    pixels = wanted;
    chosen = attempt(font, pixels, text, box, wrapped);
    while (!chosen.fits && pixels > floor) {
      pixels = std::max(pixels - std::max(ShrinkStep, pixels * 0.04F), floor);
      chosen = attempt(font, pixels, text, box, wrapped);
    }
    if (chosen.fits) {
      break;
    }
  }
  layout.pixels = pixels;
  layout.lineHeight = pixels * LineSpacing;
  layout.shrunk = pixels < wanted;
  // Keep as many lines as the height holds (at least one); cut what is too wide or left out.
  const auto holds = static_cast<std::size_t>(
      std::max(1.0F, std::floor((box.y - pixels) / layout.lineHeight + 1.0F + 1e-3F)));
  const std::size_t kept = std::min(chosen.lines.size(), holds);
  for (std::size_t i = 0; i < kept; ++i) {
    const std::string_view line = chosen.lines[i];
    const bool last = i + 1 == kept;
    const bool cut = (last && kept < chosen.lines.size()) || widthOf(font, pixels, line) > box.x + 0.01F;
    TextLayout::Line shown;
    shown.text = cut ? withEllipsis(font, pixels, line, box.x) : std::string(line);
    shown.width = widthOf(font, pixels, shown.text);
    layout.truncated = layout.truncated || cut;
    layout.size.x = std::max(layout.size.x, shown.width);
    layout.lines.push_back(std::move(shown));
  }
  layout.size.y =
      layout.lines.empty() ? 0.0F : pixels + layout.lineHeight * static_cast<float>(layout.lines.size() - 1);
  layout.fits = layout.size.x <= box.x + 0.01F && layout.size.y <= box.y + 0.01F;
  return layout;
}

}  // namespace rw::ui
