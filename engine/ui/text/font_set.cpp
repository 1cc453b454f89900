#include "engine/ui/text/font_set.hpp"

#include <imgui.h>

#include "engine/core/log.hpp"
#include "engine/ui/text/font_file_check.hpp"

namespace rw::ui {
namespace {

/// Each face is rasterised twice: large, so that big captions and large screens stay sharp, and
/// small (with horizontal oversampling), so that small print is not a large raster scaled far
/// down. Sizes between are scaled from the nearer raster above.
constexpr float BodyPixels = 48.0F;
constexpr float BodySmallPixels = 22.0F;
/// Titles are drawn larger than body text; their glyphs get more pixels.
constexpr float DisplayPixels = 64.0F;
constexpr float DisplaySmallPixels = 36.0F;
/// Text up to this share above a small raster's size still uses it.
constexpr float SmallReach = 1.15F;

/// Basic Latin, Latin-1 and Latin Extended-A: the names players type.
constexpr ImWchar GlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};

std::size_t indexOf(TextFace face) {
  return face == TextFace::Display ? 1U : 0U;
}

ImFont* addChecked(Log& log, ImFontAtlas& atlas, const std::filesystem::path& file, float pixels,
                   const char* role) {
  if (file.empty()) {
    return nullptr;
  }
  if (const auto problem = fontFileProblem(file)) {
    log.error(std::string("Interface font ") + file.string() + " (" + role + ") cannot be used: " + *problem);
    return nullptr;
  }
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  return atlas.AddFontFromFileTTF(file.string().c_str(), pixels, &config, GlyphRanges);
}

/// The small raster of a file already checked and loaded.
ImFont* addSmall(ImFontAtlas& atlas, const std::filesystem::path& file, float pixels) {
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  return atlas.AddFontFromFileTTF(file.string().c_str(), pixels, &config, GlyphRanges);
}

}  // namespace

FontSet::FontSet(Log& log, const FontFiles& files) : atlas_(std::make_unique<ImFontAtlas>()) {
  ImFont* body = addChecked(log, *atlas_, files.body, BodyPixels, "text face");
  loaded_[0] = body != nullptr;
  ImFont* display = addChecked(log, *atlas_, files.display, DisplayPixels, "display face");
  loaded_[1] = display != nullptr || files.display.empty();
  if (body == nullptr || (display == nullptr && !files.display.empty())) {
    ImFont* fallback = addChecked(log, *atlas_, files.fallback, BodyPixels, "fallback");
    if (fallback == nullptr) {
      log.error("No interface font could be read; using the built-in font");
      ImFontConfig config;
      config.SizePixels = 13.0F;
      fallback = atlas_->AddFontDefault(&config);
    } else {
      log.warning("Interface text falls back to " + files.fallback.string());
    }
    body = body != nullptr ? body : fallback;
    display = display != nullptr ? display : fallback;
  }
  faces_[0][0] = body;
  faces_[1][0] = display != nullptr ? display : body;
  if (loaded_[0]) {
    faces_[0][1] = addSmall(*atlas_, files.body, BodySmallPixels);
  }
  if (loaded_[1] && !files.display.empty()) {
    faces_[1][1] = addSmall(*atlas_, files.display, DisplaySmallPixels);
  } else if (loaded_[1]) {
    faces_[1][1] = faces_[0][1];  // titles in the text face
  }
  atlas_->Build();
}

FontSet::~FontSet() = default;

ImFont& FontSet::face(TextFace face) const {
  return *faces_[indexOf(face)][0];
}

ImFont& FontSet::face(TextFace face, float pixels) const {
  const auto& rasters = faces_[indexOf(face)];
  if (rasters[1] != nullptr && pixels <= rasters[1]->FontSize * SmallReach) {
    return *rasters[1];
  }
  return *rasters[0];
}

bool FontSet::loaded(TextFace face) const {
  return loaded_[indexOf(face)];
}

}  // namespace rw::ui
