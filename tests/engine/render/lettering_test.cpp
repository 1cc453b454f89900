#include "engine/render/lettering.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/text/font_set.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

const std::filesystem::path Fonts = std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/fonts";

/// A plate of three colours no blend of two others can give: red frame, green plate, blue ink.
rw::render::LetteringStyle plate() {
  rw::render::LetteringStyle style;
  style.border = {1.0F, 0.0F, 0.0F, 1.0F};
  style.background = {0.0F, 1.0F, 0.0F, 1.0F};
  style.ink = {0.0F, 0.0F, 1.0F, 1.0F};
  return style;
}

class LetteringTest : public EngineFixture {
 protected:
  LetteringTest()
      : fonts(log(), {Fonts / "OpenSans-Semibold.ttf", Fonts / "Lato-Black.ttf", Fonts / "DejaVuSans.ttf"}) {}

  /// Paints `text` into a fresh 256 x 64 plate and returns it.
  rw::render::PixelImage paint(std::string_view text) {
    rw::render::PixelImage image("plate", 256, 64);
    rw::render::paintLettering(image, fonts.face(rw::ui::TextFace::Display), text, plate());
    return image;
  }

  /// Where the ink landed: the columns and rows of pixels with any blue in them.
  struct Ink {
    int pixels = 0;
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
    /// Pixels of the frame (the outer rows and columns) that are not pure frame colour.
    int frameTouched = 0;
  };
  static Ink inkOf(const rw::render::PixelImage& image, int frame) {
    Ink ink;
    const auto pixels = image.pixels();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * image.width() + x) * 4;
        const bool inFrame =
            x < frame || y < frame || x >= image.width() - frame || y >= image.height() - frame;
        if (inFrame && !(pixels[at] == 255 && pixels[at + 1] == 0 && pixels[at + 2] == 0)) {
          ++ink.frameTouched;
        }
        if (pixels[at + 2] > 0) {
          ++ink.pixels;
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
        }
      }
    }
    return ink;
  }

  rw::ui::FontSet fonts;
};

TEST_F(LetteringTest, AnEmptyPlateIsPlainFrameAndPlate) {
  const rw::render::PixelImage image = paint("");
  const Ink ink = inkOf(image, 4);
  EXPECT_EQ(ink.pixels, 0);
  EXPECT_EQ(ink.frameTouched, 0);
  const auto pixels = image.pixels();
  const std::size_t centre = (std::size_t{32} * 256 + 128) * 4;
  EXPECT_EQ(pixels[centre + 1], 255) << "the plate colour inside the frame";
  EXPECT_EQ(pixels[centre + 3], 255) << "opaque";
}

TEST_F(LetteringTest, TheTextIsPaintedCentredAndAnotherTextPaintsAnotherImage) {
  const rw::render::PixelImage first = paint("RW 2026");
  const Ink ink = inkOf(first, 4);
  EXPECT_GT(ink.pixels, 500) << "letters tall enough to read";
  EXPECT_EQ(ink.frameTouched, 0);
  EXPECT_GT(ink.bottom - ink.top, 30) << "the letters fill most of the plate's height";
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 128.0, 4.0);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 32.0, 3.0);

  const rw::render::PixelImage second = paint("RW 2027");
  EXPECT_FALSE(std::equal(first.pixels().begin(), first.pixels().end(), second.pixels().begin()));
  const rw::render::PixelImage again = paint("RW 2026");
  EXPECT_TRUE(std::equal(first.pixels().begin(), first.pixels().end(), again.pixels().begin()))
      << "painting is repeatable";
}

TEST_F(LetteringTest, LongAndOddTextsStayInsideTheFrame) {
  for (const char* text : {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "ÉÀÇ jgpq", "\xff\xfe bad \xc3", "\t\n"}) {
    SCOPED_TRACE(text);
    const Ink ink = inkOf(paint(text), 4);
    EXPECT_EQ(ink.frameTouched, 0);
    if (ink.pixels > 0) {
      EXPECT_GE(ink.left, 4);
      EXPECT_LE(ink.right, 251);
    }
  }
  // A long text shrinks to the plate's width rather than being cut off at its sides.
  const Ink wide = inkOf(paint("WWWWWWWWWW"), 4);
  EXPECT_LT(wide.left, 40);
  EXPECT_GT(wide.right, 216);
}

}  // namespace
}  // namespace ringway::testing
