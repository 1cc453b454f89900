#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/pixel_image.hpp"

struct ImFont;

namespace rw {
class Engine;
}

namespace rw::ui {
class FontSet;
}

namespace rw::render {

/// How a line of lettering is painted into an image: a plate in `background` inside a frame of
/// `border`, the letters in `ink`. Shares are of the image's height.
struct LetteringStyle {
  glm::vec4 background{1.0F};
  glm::vec4 ink{0.0F, 0.0F, 0.0F, 1.0F};
  glm::vec4 border{0.0F, 0.0F, 0.0F, 1.0F};
  /// The frame's thickness; 0: no frame.
  float borderShare = 0.06F;
  /// The clear space between the frame and the letters, on every side.
  float marginShare = 0.07F;
  /// The smallest letter size, as a share of the wanted one, before a text is cut with "...".
  float minScale = 0.35F;
};

/// Paints `text` on one line into the whole of `image`, with `font`'s glyphs, centred, its capitals
/// as tall as the space inside the frame allows: a long text shrinks to fit the width, and one
/// still too long at the floor size is cut and ends in "..."; nothing is painted over the frame. An empty
/// text leaves a plain plate. Works on the CPU from the font atlas alone (no GL context), and calls
/// `image.changed()`.
void paintLettering(PixelImage& image, const ImFont& font, std::string_view text,
                    const LetteringStyle& style);

/// The interface's fonts, for lettering drawn in the world; null where nothing draws (a headless
/// run), so lettering there is left unpainted.
[[nodiscard]] const ui::FontSet* interfaceFonts(const Engine& engine);

}  // namespace rw::render
