/*
 * Draws single widgets as ImGui shapes. `paintImage`, `paintText` and `paintControl` are the entry
 * points, and the last picks a helper by the control's actual type. Rectangles arrive in interface
 * pixels, with y pointing up, and pass through `PaintTarget` to become picture pixels, with y
 * pointing down. Lengths not taken from a converted rectangle therefore have to be multiplied by
 * `target.scale` by hand. Most shapes go on the normal list; an open drop-down's rows go on the
 * top one.
 */
#include "engine/ui/draw/widget_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/overlay.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace rw::ui {
namespace {

constexpr float DefaultFontPixels = 24.0F;

void placeholder(const PaintTarget& target, const Rect& rect, const glm::vec4& tint, float alpha) {
  const ImVec2 min = target.topLeft(rect);
  const ImVec2 max = target.bottomRight(rect);
  // The corner radius stops at half the height, so a low rectangle gets round ends.
  const float rounding = std::min(8.0F * target.scale, (max.y - min.y) * 0.5F);
  target.list->AddRectFilled(min, max, packColor(look::PlaceholderFill * tint, alpha), rounding);
  // The edge takes only the tint's opacity and keeps its own colour, so the outline stays the same
  // in every state of a control.
  target.list->AddRect(min, max, packColor(look::PlaceholderEdge * glm::vec4(1, 1, 1, tint.a), alpha),
                       rounding, 0, std::max(1.0F, target.scale));
}

/// The rectangle a picture of `pictureSize` takes inside `rect` keeping its shape.
Rect fitted(const Rect& rect, glm::vec2 pictureSize) {
  const glm::vec2 size = rect.size();
  if (pictureSize.x <= 0.0F || pictureSize.y <= 0.0F || size.x <= 0.0F || size.y <= 0.0F) {
    return rect;
  }
  // The smaller ratio makes both sides fit: a 200 by 100 picture in a 100 by 100 rectangle has
  // ratios 0.5 and 1, so it is shown 100 by 50, centred.
  const float scale = std::min(size.x / pictureSize.x, size.y / pictureSize.y);
  const glm::vec2 shown = pictureSize * scale;
  const glm::vec2 min = rect.center() - shown * 0.5F;
  return Rect{min, min + shown};
}

/// Nine pieces: corners at their own size, edges stretched along them, the middle both ways. The
/// border shrinks (keeping its share) when the rectangle is smaller than two borders.
void paintSliced(const PaintTarget& target, void* texture, glm::ivec2 size, const Image& image,
                 float sliceBorder, const Rect& rect, ImU32 color, float canvasScale) {
  // A size of at least 1 keeps the texture coordinates below from dividing by zero.
  const glm::vec2 pixels = glm::max(glm::vec2(size), glm::vec2(1.0F));
  // Two borders may not overlap inside the texture, so each is held to half of its shorter side.
  const float spriteBorder = std::min(sliceBorder, std::min(pixels.x, pixels.y) * 0.5F);
  const ImVec2 a = target.topLeft(rect);
  const ImVec2 b = target.bottomRight(rect);
  float border = spriteBorder * std::max(image.sliceScale, 0.0F) * canvasScale * target.scale;
  // The same limit on the picture side: a border of 16 in a rectangle 20 wide becomes 10, the left
  // and right pieces meet, and the middle column has no width.
  border = std::min({border, (b.x - a.x) * 0.5F, (b.y - a.y) * 0.5F});
  // Written as a negation so that a NaN border also ends up here, where the texture is stretched
  // over the rectangle in one piece.
  if (!(border > 0.0F)) {
    target.list->AddImage(texture, a, b, ImVec2(0.0F, 1.0F), ImVec2(1.0F, 0.0F), color);
    return;
  }
  // Picture x and y at the four cuts, and the texture u and v there (the file's top row is v = 1).
  const float xs[4] = {a.x, a.x + border, b.x - border, b.x};
  const float ys[4] = {a.y, a.y + border, b.y - border, b.y};
  // For a texture 64 wide with a border of 16, u is cut at 0, 0.25, 0.75 and 1. v runs the other
  // way, from 1 down to 0, as the rows go down the picture.
  const float us[4] = {0.0F, spriteBorder / pixels.x, 1.0F - spriteBorder / pixels.x, 1.0F};
  const float vs[4] = {1.0F, 1.0F - spriteBorder / pixels.y, spriteBorder / pixels.y, 0.0F};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Columns or rows that the border limit has squeezed to nothing are left out.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) {
        continue;
      }
      target.list->AddImage(texture, ImVec2(xs[col], ys[row]), ImVec2(xs[col + 1], ys[row + 1]),
                            ImVec2(us[col], vs[row]), ImVec2(us[col + 1], vs[row + 1]), color);
    }
  }
}

void paintToggle(const PaintTarget& target, const Toggle& toggle, const Rect& rect, float alpha) {
  // The box is sized from the height: a rectangle 40 high gives a box of 24, set 8 in from the
  // left and centred vertically. The width caps it in a narrow rectangle.
  const float side = std::min(rect.size().y * 0.6F, rect.size().x);
  const glm::vec2 min{rect.min.x + rect.size().y * 0.2F, rect.center().y - side * 0.5F};
  const Rect box{min, min + glm::vec2(side)};
  const ImVec2 a = target.topLeft(box);
  const ImVec2 b = target.bottomRight(box);
  target.list->AddRectFilled(a, b, packColor(look::Track, alpha), 4.0F * target.scale);
  target.list->AddRect(a, b, packColor(glm::vec4(1.0F), alpha), 4.0F * target.scale, 0, 2.0F * target.scale);
  if (toggle.isOn()) {
    const float w = b.x - a.x;
    // The tick's three corners are shares of the box, with y counted downward: it starts at the
    // left, dips to 0.74 and rises to the upper right.
    const ImVec2 points[3] = {ImVec2(a.x + w * 0.2F, a.y + w * 0.52F),
                              ImVec2(a.x + w * 0.42F, a.y + w * 0.74F),
                              ImVec2(a.x + w * 0.8F, a.y + w * 0.26F)};
    target.list->AddPolyline(points, 3, packColor(look::Accent, alpha), 0, std::max(2.0F, w * 0.14F));
  }
}

void paintSlider(const PaintTarget& target, const Slider& slider, const Rect& rect, float alpha) {
  const float share = slider.normalizedValue();
  const bool vertical =
      slider.direction == SliderDirection::BottomToTop || slider.direction == SliderDirection::TopToBottom;
  const bool reversed =
      slider.direction == SliderDirection::RightToLeft || slider.direction == SliderDirection::TopToBottom;
  Rect track = rect;
  if (vertical) {
    // Taking 35% off both sides leaves a track 30% as thick as the control, running its whole
    // length.
    const float inset = rect.size().x * 0.35F;
    track.min.x += inset;
    track.max.x -= inset;
  } else {
    const float inset = rect.size().y * 0.35F;
    track.min.y += inset;
    track.max.y -= inset;
  }
  Rect fill = track;
  glm::vec2 handle = rect.center();
  if (vertical) {
    // The fill keeps one end of the track fixed and moves the other, and the handle sits on the
    // moving end. On a horizontal track from 0 to 200 with a share of 0.25, the fill covers 0 to
    // 50 with the handle at 50; reversed, it covers 150 to 200 with the handle at 150.
    const float length = track.size().y * share;
    if (reversed) {
      fill.min.y = track.max.y - length;
    } else {
      fill.max.y = track.min.y + length;
    }
    handle.y = reversed ? fill.min.y : fill.max.y;
  } else {
    const float length = track.size().x * share;
    if (reversed) {
      fill.min.x = track.max.x - length;
    } else {
      fill.max.x = track.min.x + length;
    }
    handle.x = reversed ? fill.min.x : fill.max.x;
  }
  const float rounding = 4.0F * target.scale;
  target.list->AddRectFilled(target.topLeft(track), target.bottomRight(track), packColor(look::Track, alpha),
                             rounding);
  target.list->AddRectFilled(target.topLeft(fill), target.bottomRight(fill),
                             packColor(look::Accent * slider.currentColor(), alpha), rounding);
  // The knob is 64% of the control's thickness across, so it stands out on both sides of the
  // track.
  const float radius = (vertical ? rect.size().x : rect.size().y) * 0.32F * target.scale;
  // A single point has no rectangle to convert, so the scaling and the flip of y are done here.
  const ImVec2 centre(handle.x * target.scale, (target.screenHeight - handle.y) * target.scale);
  target.list->AddCircleFilled(centre, radius, packColor(slider.currentColor(), alpha));
}

void paintDropdown(const PaintTarget& target, const Dropdown& dropdown, const Rect& rect, float canvasScale,
                   float alpha) {
  const float h = rect.size().y;
  // The arrow's tip, half a height in from the right edge. The other two corners lie above it, y
  // pointing up here, so the arrow points down.
  const glm::vec2 tip{rect.max.x - h * 0.5F, rect.center().y - h * 0.12F};
  const auto toPicture = [&target](glm::vec2 p) {
    return ImVec2(p.x * target.scale, (target.screenHeight - p.y) * target.scale);
  };
  target.list->AddTriangleFilled(toPicture(tip + glm::vec2(-h * 0.16F, h * 0.22F)),
                                 toPicture(tip + glm::vec2(h * 0.16F, h * 0.22F)), toPicture(tip),
                                 packColor(glm::vec4(1.0F), alpha));
  if (!dropdown.expanded()) {
    return;
  }
  // The rows go on the top list because widgets painted after this one would otherwise cover the
  // open list.
  ImDrawList& list = *target.top;
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
    const Rect row = dropdown.optionRect(i);
    const glm::vec4 fill = i == dropdown.value() ? look::Accent : look::PlaceholderFill;
    list.AddRectFilled(target.topLeft(row), target.bottomRight(row), packColor(fill, alpha));
    list.AddRect(target.topLeft(row), target.bottomRight(row), packColor(look::PlaceholderEdge, alpha));
    drawCenteredText(target, list, row, dropdown.options[static_cast<std::size_t>(i)],
                     DefaultFontPixels * canvasScale, packColor(glm::vec4(1.0F), alpha));
  }
}

void paintInputField(const PaintTarget& target, const InputField& field, const Rect& rect, float canvasScale,
                     float alpha) {
  // A field without focus adds nothing to its background; its text is painted by the `Text`
  // component.
  if (!field.isFocused()) {
    return;
  }
  const float rounding = std::min(8.0F * target.scale, rect.size().y * 0.5F * target.scale);
  target.list->AddRect(target.topLeft(rect), target.bottomRight(rect), packColor(look::Accent, alpha),
                       rounding, 0, 2.0F * target.scale);
  // The caret blinks at the end of the text, twice a second.
  if (std::fmod(target.time, 1.0) >= 0.5) {
    return;
  }
  const Text* shown = field.textComponent.get();
  // The caret is as tall as the text it follows; a field with no text component uses the default
  // size.
  const float pixels = (shown != nullptr ? shown->fontSize : DefaultFontPixels) * canvasScale;
  const std::string& text = field.text();
  const float size = pixels * target.scale;
  // The caret is placed as for one centred line in the body face: half the text's width right of
  // the middle. With the middle at 200 and text 80 wide, that is 240; an empty field has it in the
  // middle.
  float x = (target.topLeft(rect).x + target.bottomRight(rect).x) * 0.5F;
  if (!text.empty()) {
    x += target.font->CalcTextSizeA(size, FLT_MAX, 0.0F, text.data(), text.data() + text.size()).x * 0.5F;
  }
  const float middle = (target.topLeft(rect).y + target.bottomRight(rect).y) * 0.5F;
  target.list->AddLine(ImVec2(x + target.scale, middle - size * 0.5F),
                       ImVec2(x + target.scale, middle + size * 0.5F), packColor(glm::vec4(1.0F), alpha),
                       std::max(1.0F, 2.0F * target.scale));
}

}  // namespace

void paintImage(const PaintTarget& target, const Image& image, const Rect& rect, const glm::vec4& tint,
                float alpha, float canvasScale) {
  const glm::vec4 color = image.color * tint;
  Rect shown = rect;
  float share = 1.0F;
  if (image.type == ImageType::Filled) {
    // A filled image is cut, not squeezed: at 0.25 a rectangle 200 wide is drawn 50 wide, and the
    // plain drawing at the end stops at u = 0.25, so the visible part keeps its proportions.
    share = std::clamp(image.fillAmount, 0.0F, 1.0F);
    shown.max.x = rect.min.x + rect.size().x * share;
    if (share <= 0.0F) {
      return;
    }
  }
  // An image that names no sprite is a plain block of its colour.
  if (image.sprite.empty()) {
    target.list->AddRectFilled(target.topLeft(shown), target.bottomRight(shown), packColor(color, alpha));
    return;
  }
  void* texture = nullptr;
  glm::ivec2 size{0};
  if (target.textures != nullptr && target.sprites != nullptr) {
    texture = target.textures->textureForFile(target.sprites->pathOf(image.sprite), &size);
  }
  // Reached when the target lacks textures or sprites, or when the lookup gives no texture; the
  // widget still shows its place and tint.
  if (texture == nullptr) {
    placeholder(target, shown, color, alpha);
    return;
  }
  float border = image.type == ImageType::Sliced ? image.sliceBorder : 0.0F;
  // The image's own border comes first. Without one, the sprite library may supply it, but not for
  // a filled image, whose texture `paintSliced` would not cut, nor for one that keeps its aspect.
  if (border <= 0.0F && !image.preserveAspect &&
      (image.type == ImageType::Simple || image.type == ImageType::Sliced)) {
    border = target.sprites->sliceBorderOf(image.sprite);  // a frame of the skin
  }
  if (border > 0.0F) {
    paintSliced(target, texture, size, image, border, shown, packColor(color, alpha), canvasScale);
    return;
  }
  if (image.preserveAspect) {
    // `size` was filled in by the texture lookup above, so the shape comes from the loaded
    // picture.
    shown = fitted(shown, glm::vec2(size));
  }
  // Textures keep the file's top row at v = 1.
  target.list->AddImage(texture, target.topLeft(shown), target.bottomRight(shown), ImVec2(0.0F, 1.0F),
                        ImVec2(share, 0.0F), packColor(color, alpha));
}

void paintText(const PaintTarget& target, const Text& text, const Rect& rect, float canvasScale,
               float alpha) {
  if (text.text.empty()) {
    return;
  }
  const ImVec2 min = target.topLeft(rect);
  const ImVec2 max = target.bottomRight(rect);
  // The fit is scaled to picture pixels because the rectangle given to `layoutText` is in them
  // too. The face is chosen for the wanted size, before the layout can shrink the text.
  const TextFit fit = fitOf(text, canvasScale * target.scale);
  const ImFont& font = faceOf(target, text.face, fit.pixels);
  const TextLayout layout = layoutText(font, text.text, glm::vec2(max.x - min.x, max.y - min.y), fit);
  drawTextLayout(target, *target.list, rect, layout, font, text.align, packColor(text.color, alpha));
}

void paintControl(const PaintTarget& target, const Selectable& control, const Rect& rect, float canvasScale,
                  float alpha, bool hasImage) {
  if (!hasImage) {
    placeholder(target, rect, control.currentColor(), alpha);
  }
  // The first matching type adds its marks over the background. A control of another type, such as
  // a `Button`, gets none and shows just its image or the placeholder.
  if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
    paintToggle(target, *toggle, rect, alpha);
  } else if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
    paintSlider(target, *slider, rect, alpha);
  } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(&control)) {
    paintDropdown(target, *dropdown, rect, canvasScale, alpha);
  } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
    paintInputField(target, *field, rect, canvasScale, alpha);
  }
}

}  // namespace rw::ui
