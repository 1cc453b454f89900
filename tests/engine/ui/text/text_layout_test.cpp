/*
 * Lays out text with real font files and checks what happens as the box gets tighter or a font
 * file is damaged. The fixture loads a font set from the source tree, and its helper passes the
 * body face, a wanted size, a smallest size and an overflow mode to the layout call. The tests
 * assert on flags, line counts and bounds, not on exact glyph widths. The last test builds further
 * font sets from files it breaks itself.
 */
#include "engine/ui/text/text_layout.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>

#include "engine/ui/text/font_file_check.hpp"
#include "engine/ui/text/font_set.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

const std::filesystem::path Fonts = std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/fonts";

class TextLayoutTest : public EngineFixture {
 protected:
  // The log comes from the base class, which is constructed before the fonts member, so it is
  // ready to take load errors.
  TextLayoutTest()
      : fonts(log(), {Fonts / "OpenSans-Semibold.ttf", Fonts / "Lato-Black.ttf", Fonts / "DejaVuSans.ttf"}) {}
  rw::ui::TextLayout lay(std::string_view text, glm::vec2 box, float pixels = 24.0F, float floor = 14.0F,
                         rw::ui::TextOverflow overflow = rw::ui::TextOverflow::Wrap) {
    return rw::ui::layoutText(fonts.face(rw::ui::TextFace::Body), text, box, {pixels, floor, overflow});
  }
  rw::ui::FontSet fonts;
};

TEST_F(TextLayoutTest, BothShippedFacesLoadWithoutAGlContext) {
  EXPECT_TRUE(fonts.loaded(rw::ui::TextFace::Body));
  EXPECT_TRUE(fonts.loaded(rw::ui::TextFace::Display));
  EXPECT_NE(&fonts.face(rw::ui::TextFace::Body), &fonts.face(rw::ui::TextFace::Display));
  // Small print has a raster of its own; large text takes the large one.
  EXPECT_NE(&fonts.face(rw::ui::TextFace::Body, 16.0F), &fonts.face(rw::ui::TextFace::Body, 40.0F));
  // Asking without a size gives the large raster, so a caller drawing small print has to pass its
  // size to get the small one.
  EXPECT_EQ(&fonts.face(rw::ui::TextFace::Body, 40.0F), &fonts.face(rw::ui::TextFace::Body));
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
}

TEST_F(TextLayoutTest, FitsAtTheWantedSizeThenShrinksThenWrapsThenCuts) {
  struct Case {
    const char* text;
    glm::vec2 box;
    rw::ui::TextOverflow overflow;
    bool shrunk;
    bool truncated;
    std::size_t lines;
  };
  // The box height picks the outcome. A height of 30 cannot hold two lines at 24 px, so "Nitro
  // Refill" shrinks, while 120 holds three and that text keeps its size. Ellipsis mode stays on
  // one line even though 60 px has room for more.
  const Case cases[] = {
      {"Play", {200, 40}, rw::ui::TextOverflow::Wrap, false, false, 1},
      // A little too wide: a smaller size holds it on one line.
      {"Nitro Refill", {90, 30}, rw::ui::TextOverflow::Wrap, true, false, 1},
      // Far too wide for one line but the box is tall: wrapped.
      {"Build your transport company", {100, 120}, rw::ui::TextOverflow::Wrap, false, false, 3},
      // Nothing holds it at the floor: the last line kept ends in an ellipsis.
      {"Build your transport company one delivery at a time",
       {120, 30},
       rw::ui::TextOverflow::Wrap,
       true,
       true,
       2},
      {"Advertisement Test", {80, 60}, rw::ui::TextOverflow::Ellipsis, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const rw::ui::TextLayout layout = lay(c.text, c.box, 24.0F, 14.0F, c.overflow);
    EXPECT_EQ(layout.shrunk, c.shrunk);
    EXPECT_EQ(layout.truncated, c.truncated);
    EXPECT_EQ(layout.lines.size(), c.lines);
    // Cut text fits too: the flag speaks of the lines that were kept, not of the whole text.
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.size.x, c.box.x);
    EXPECT_LE(layout.size.y, c.box.y);
    EXPECT_GE(layout.pixels, 14.0F);
    if (c.truncated) {
      EXPECT_TRUE(layout.lines.back().text.ends_with("..."));
    }
  }
}

TEST_F(TextLayoutTest, BoxTooSmallForOneLineIsReportedNotOverdrawn) {
  // Even at the 14 px floor a line is taller than 5 px. The line is still returned, so callers
  // must look at the fits flag and not at the line count.
  const rw::ui::TextLayout layout = lay("Coins", {200, 5});
  EXPECT_FALSE(layout.fits);
  EXPECT_EQ(layout.lines.size(), 1U);
  EXPECT_TRUE(lay("", {10, 10}).lines.empty());
}

TEST_F(TextLayoutTest, EllipsisNeverSplitsALetter) {
  const rw::ui::TextLayout layout =
      lay("Ŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝŝ", {90, 30}, 24.0F, 20.0F, rw::ui::TextOverflow::Ellipsis);
  ASSERT_EQ(layout.lines.size(), 1U);
  const std::string& line = layout.lines[0].text;
  // Five whole letters and the dots make 2 * 5 + 3 = 13 bytes. A letter cut in half would make the
  // count even, and so would missing dots.
  EXPECT_EQ(line.size() % 2, 1U) << "two bytes a letter plus three dots";
}

/// Damaged font files: each must be turned away before the rasteriser (which asserts) sees it.
TEST_F(TextLayoutTest, DamagedFontFilesAreRefusedAndTheFallbackDraws) {
  std::ifstream source(Fonts / "OpenSans-Semibold.ttf", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string good((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  struct Damage {
    const char* name;
    std::string bytes;
  };
  std::string badDirectory = good;
  // A 12-byte header comes before the table records, and a record's offset follows its 4-byte tag
  // and 4-byte checksum. The number is big-endian, so 0x7F in its first byte gives at least
  // 0x7F000000.
  badDirectory[12 + 8] = '\x7F';  // first table's offset far past the end
  std::string badSignature = good;
  badSignature[0] = 'X';
  const Damage damages[] = {
      {"empty.ttf", ""},
      {"truncated.ttf", good.substr(0, 4000)},
      {"signature.ttf", badSignature},
      {"directory.ttf", badDirectory},
      {"text.ttf", "this is not a font at all, only words"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    const std::filesystem::path file = dir_.path() / d.name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the check opens the file.
    std::ofstream(file, std::ios::binary) << d.bytes;
    EXPECT_TRUE(rw::ui::fontFileProblem(file).has_value());
    rw::ui::FontSet damaged(log(), {file, {}, Fonts / "DejaVuSans.ttf"});
    EXPECT_FALSE(damaged.loaded(rw::ui::TextFace::Body));
    // All passes share one log, so the count goes by file name.
    EXPECT_EQ(log().count(rw::LogLevel::Error, d.name), 1U);
    EXPECT_GT(rw::ui::layoutText(damaged.face(rw::ui::TextFace::Body), "Play", {200, 40}, {}).size.x, 10.0F)
        << "the fallback face draws";
  }
  EXPECT_FALSE(rw::ui::fontFileProblem(Fonts / "Lato-Black.ttf").has_value());
  EXPECT_FALSE(rw::ui::fontFileProblem(Fonts / "DejaVuSans.ttf").has_value());
}

}  // namespace
}  // namespace ringway::testing
