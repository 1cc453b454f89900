#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/ui/text.hpp"

struct ImFont;
struct ImFontAtlas;

namespace rw {
class Log;
}

namespace rw::ui {

/// The font files of the interface. An empty `display` sets titles in the body face.
struct FontFiles {
  std::filesystem::path body;
  std::filesystem::path display;
  /// Used in place of a face whose file is missing or damaged (the game ships DejaVu Sans).
  std::filesystem::path fallback;
};

/// The interface's typefaces, rasterised into one font atlas on the CPU. It needs no GL context
/// and no ImGui context, so tests and tools can measure and lay out text headless; a drawing
/// context shares the atlas (see `ImGuiFrame`).
///
/// Every file is checked before the rasteriser sees it (`fontFileProblem`): a file that is missing
/// or damaged is logged as an error naming it, and the fallback file (then ImGui's built-in font)
/// stands in, so a bad font never stops the game.
class FontSet {
 public:
  FontSet(Log& log, const FontFiles& files);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// The face at its large raster (titles, big numbers, large screens).
  [[nodiscard]] ImFont& face(TextFace face) const;
  /// The raster of `face` best for text `pixels` high: the small one for small text (sharper
  /// than a large raster scaled down), the large one otherwise.
  [[nodiscard]] ImFont& face(TextFace face, float pixels) const;
  /// Whether the wanted file of `face` was loaded (false: a stand-in draws it).
  [[nodiscard]] bool loaded(TextFace face) const;
  [[nodiscard]] ImFontAtlas& atlas() { return *atlas_; }

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  /// Per face: the large raster, then the small one (null: none, the large one serves).
  std::array<std::array<ImFont*, 2>, 2> faces_{};
  std::array<bool, 2> loaded_{};
};

}  // namespace rw::ui
