/*
 * Paints one line of text into a CPU pixel image by copying glyph coverage out of an ImGui font
 * atlas. The frame and plate are filled first, so a text that cannot be drawn still leaves a
 * complete plate. The text layout then picks the letter size and cuts the text, the glyphs are
 * placed around x = 0, and the last loop moves them to the image's middle and blends them pixel by
 * pixel. Positions are in image pixels with y downward, atlas rectangles in texels; the two meet
 * only in that loop.
 */
#include "engine/render/lettering.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace rw::render {
namespace {

/// The height a line of capitals is given, as a share of their own height.
constexpr float CapitalRoom = 1.3F;

/// The coverage of the font atlas, one byte a texel; empty when the atlas has no pixels.
struct Coverage {
  const unsigned char* alpha = nullptr;
  const unsigned int* rgba = nullptr;
  int width = 0;
  int height = 0;

  // Coordinates outside the atlas repeat the nearest edge texel, so `sample` may ask for a
  // neighbour past the border. Width and height must be at least 1, or the clamp bounds would be
  // reversed.
  [[nodiscard]] float at(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const auto index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    // The one-channel pixels win when both exist; without them `rgba` must be set.
    if (alpha != nullptr) {
      return static_cast<float>(alpha[index]) / 255.0F;
    }
    return static_cast<float>((rgba[index] >> IM_COL32_A_SHIFT) & 0xFFU) / 255.0F;
  }
  /// Bilinear, at texel coordinates (texel centres at .5).
  [[nodiscard]] float sample(float u, float v) const {
    // Subtracting half a texel puts whole numbers on texel centres: u = 3.0 gives x = 2.5, so x0 =
    // 2 and fx = 0.5, an even mix of texels 2 and 3.
    const float x = u - 0.5F;
    const float y = v - 0.5F;
    // Floor, not a plain cast: u = 0.2 gives x = -0.3, which must become x0 = -1 with fx = 0.7.
    // Truncating to 0 would make the weight negative.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float top = at(x0, y0) * (1.0F - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1.0F - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1.0F - fy) + bottom * fy;
  }
};

// Borrows the atlas' pixels without copying them, so the result must not be kept past a rebuild or
// clearing of the atlas.
Coverage coverageOf(const ImFont& font) {
  Coverage coverage;
  ImFontAtlas* atlas = font.ContainerAtlas;
  if (atlas == nullptr) {
    return coverage;
  }
  // The atlas keeps its one-channel pixels once built; a drawing context may have made the
  // four-channel copy too, whose alpha is the same coverage.
  if (atlas->TexPixelsAlpha8 == nullptr && atlas->TexPixelsRGBA32 == nullptr) {
    // Called because it builds the atlas when needed; the pointers and size are read from the
    // atlas itself below.
    unsigned char* pixels = nullptr;
    atlas->GetTexDataAsAlpha8(&pixels, &coverage.width, &coverage.height);
  }
  coverage.alpha = atlas->TexPixelsAlpha8;
  coverage.rgba = atlas->TexPixelsRGBA32;
  coverage.width = atlas->TexWidth;
  coverage.height = atlas->TexHeight;
  if ((coverage.alpha == nullptr && coverage.rgba == nullptr) || coverage.width <= 0 ||
      coverage.height <= 0) {
    // A width of 0 is the sign of no pixels that `paintLettering` tests for.
    return {};
  }
  return coverage;
}

/// One glyph placed in the image: where it goes (pixels) and where it is in the atlas (texels).
struct PlacedGlyph {
  // After `placeGlyphs`, x counts from the middle of the line and y from its top.
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
};

// Lays `colour` over one pixel, weighted by its alpha times the coverage. There is no bounds
// check, so the caller must keep x and y inside the image. Opaque black at coverage 0.5 turns a
// white channel from 255 to 128.
void blend(std::span<std::uint8_t> pixels, int width, int x, int y, const glm::vec4& colour, float coverage) {
  const float a = std::clamp(colour.a * coverage, 0.0F, 1.0F);
  if (a <= 0.0F) {
    return;
  }
  const auto at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
  for (std::size_t c = 0; c < 3; ++c) {
    const float below = static_cast<float>(pixels[at + c]) / 255.0F;
    const float mixed =
        below * (1.0F - a) + std::clamp(colour[static_cast<glm::length_t>(c)], 0.0F, 1.0F) * a;
    pixels[at + c] = static_cast<std::uint8_t>(std::lround(mixed * 255.0F));
  }
  // Alpha builds up rather than being mixed, so ink cannot make the plate more transparent: 0.5
  // over 0.5 gives 0.75, and an opaque pixel stays at 255.
  const float belowAlpha = static_cast<float>(pixels[at + 3]) / 255.0F;
  pixels[at + 3] = static_cast<std::uint8_t>(std::lround((belowAlpha + a * (1.0F - belowAlpha)) * 255.0F));
}

// Overwrites all four channels, alpha included, instead of blending. An inset of half the image or
// more leaves nothing to fill.
void fill(PixelImage& image, const glm::vec4& colour, int inset) {
  const std::span<std::uint8_t> pixels = image.pixels();
  for (int y = inset; y < image.height() - inset; ++y) {
    for (int x = inset; x < image.width() - inset; ++x) {
      const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                       static_cast<std::size_t>(x)) *
                      4U;
      for (std::size_t c = 0; c < 4; ++c) {
        pixels[at + c] = static_cast<std::uint8_t>(
            std::lround(std::clamp(colour[static_cast<glm::length_t>(c)], 0.0F, 1.0F) * 255.0F));
      }
    }
  }
}

std::vector<PlacedGlyph> placeGlyphs(const ImFont& font, std::string_view line, float pixels, float width,
                                     const Coverage& coverage) {
  std::vector<PlacedGlyph> glyphs;
  // Glyph metrics are stored for the font's own size: with FontSize 32 and 48 pixels wanted, the
  // scale is 1.5 and an advance of 20 becomes 30.
  const float scale = pixels / font.FontSize;
  float pen = 0.0F;
  const char* at = line.data();
  const char* end = line.data() + line.size();
  while (at < end) {
    unsigned int codepoint = 0;
    const int used = ImTextCharFromUtf8(&codepoint, at, end);
    // Moves on by at least one byte, so the loop ends whatever the decoder returns.
    at += std::max(used, 1);
    const ImFontGlyph* glyph = font.FindGlyph(static_cast<ImWchar>(codepoint));
    if (glyph == nullptr) {
      continue;
    }
    // Blank glyphs such as the space are not stored but still move the pen.
    if (glyph->Visible != 0U) {
      glyphs.push_back(
          {{pen + glyph->X0 * scale, glyph->Y0 * scale},
           {pen + glyph->X1 * scale, glyph->Y1 * scale},
           {glyph->U0 * static_cast<float>(coverage.width), glyph->V0 * static_cast<float>(coverage.height)},
           {glyph->U1 * static_cast<float>(coverage.width),
            glyph->V1 * static_cast<float>(coverage.height)}});
    }
    pen += glyph->AdvanceX * scale;
  }
  // Centred across on the pen's run (the layout's width), so spacing matches what was measured.
  const float shift = -std::min(pen, width) * 0.5F;
  for (PlacedGlyph& g : glyphs) {
    g.min.x += shift;
    g.max.x += shift;
  }
  return glyphs;
}

}  // namespace

void paintLettering(PixelImage& image, const ImFont& font, std::string_view text,
                    const LetteringStyle& style) {
  const auto height = static_cast<float>(image.height());
  // Any positive share gives at least one pixel, so a thin frame does not vanish on a small image.
  // At height 64, a share of 0.06 is 3.84, rounded to 4.
  const int border =
      style.borderShare > 0.0F ? std::max(1, static_cast<int>(std::lround(height * style.borderShare))) : 0;
  // The border colour covers the whole image and the plate then covers all but the frame, so the
  // order matters.
  fill(image, style.border, 0);
  fill(image, style.background, border);
  image.changed();

  const Coverage coverage = coverageOf(font);
  const float margin = static_cast<float>(border) + height * std::max(style.marginShare, 0.0F);
  const glm::vec2 box{static_cast<float>(image.width()) - 2.0F * margin, height - 2.0F * margin};
  if (text.empty() || coverage.width == 0 || box.x < 1.0F || box.y < 1.0F) {
    return;
  }
  // Letters are sized by the capitals (what plates mostly carry), with room for a little above
  // and below them; the height alone decides it, so only the width is left for the layout to fit.
  const ImFontGlyph* capital = font.FindGlyph(static_cast<ImWchar>('H'));
  // Without a usable 'H', capitals are taken to be 0.7 of the font size.
  const float capShare =
      capital != nullptr && capital->Y1 > capital->Y0 ? (capital->Y1 - capital->Y0) / font.FontSize : 0.7F;
  // Solves for the font size at which capitals times `CapitalRoom` fill the box: a height of 47
  // with a share of 0.7 gives 47 / 0.91, about 51.6.
  const float wanted = box.y / (capShare * CapitalRoom);
  const ui::TextFit fit{wanted, wanted * std::clamp(style.minScale, 0.05F, 1.0F), ui::TextOverflow::Ellipsis};
  // The layout is offered at least twice the wanted height, since a box just tall enough for
  // capitals is lower than a full text line and could shrink the letters.
  const ui::TextLayout layout = ui::layoutText(font, text, {box.x, std::max(box.y, wanted * 2.0F)}, fit);
  if (layout.lines.empty()) {
    return;
  }
  const ui::TextLayout::Line& line = layout.lines.front();
  std::vector<PlacedGlyph> glyphs = placeGlyphs(font, line.text, layout.pixels, line.width, coverage);
  if (glyphs.empty()) {
    return;
  }
  // Centred on the ink itself: plate text is mostly capitals and digits, which would sit low if
  // centred on a line with room for descenders.
  float top = glyphs.front().min.y;
  float bottom = glyphs.front().max.y;
  for (const PlacedGlyph& g : glyphs) {
    top = std::min(top, g.min.y);
    bottom = std::max(bottom, g.max.y);
  }
  // Moves the middle of the ink to the middle of the image: ink from 10 to 46 in a height of 64
  // gets 32 - 28 = 4 and ends up from 14 to 50.
  const glm::vec2 origin{static_cast<float>(image.width()) * 0.5F, height * 0.5F - (top + bottom) * 0.5F};
  const auto clipLow = static_cast<float>(border);
  const glm::vec2 clipHigh{static_cast<float>(image.width() - border), height - static_cast<float>(border)};

  for (const PlacedGlyph& g : glyphs) {
    const glm::vec2 min = g.min + origin;
    const glm::vec2 max = g.max + origin;
    const glm::vec2 size = max - min;
    // The size is a divisor below, so flat glyphs are skipped.
    if (size.x <= 0.0F || size.y <= 0.0F) {
      continue;
    }
    // Rounding outward takes in partly covered pixels, and clipping to the frame and the image
    // keeps `blend` within bounds.
    const int x0 = std::max(static_cast<int>(std::floor(std::max(min.x, clipLow))), 0);
    const int y0 = std::max(static_cast<int>(std::floor(std::max(min.y, clipLow))), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(std::min(max.x, clipHigh.x))), image.width());
    const int y1 = std::min(static_cast<int>(std::ceil(std::min(max.y, clipHigh.y))), image.height());
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const glm::vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
        const glm::vec2 t = (centre - min) / size;
        // Pixels taken in by the rounding may have their centre outside the glyph; skipping them
        // keeps the atlas position between `uvMin` and `uvMax`.
        if (t.x < 0.0F || t.y < 0.0F || t.x > 1.0F || t.y > 1.0F) {
          continue;
        }
        const glm::vec2 uv = g.uvMin + (g.uvMax - g.uvMin) * t;
        blend(image.pixels(), image.width(), x, y, style.ink, coverage.sample(uv.x, uv.y));
      }
    }
  }
}

const ui::FontSet* interfaceFonts(const Engine& engine) {
  const ui::InterfacePainter* painter = engine.system<ui::InterfacePainter>();
  return painter != nullptr ? &painter->fonts() : nullptr;
}

}  // namespace rw::render
