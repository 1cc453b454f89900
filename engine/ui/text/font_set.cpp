#include "engine/ui/text/font_set.hpp"

#include <imgui.h>

#include "engine/core/log.hpp"
#include "engine/ui/text/font_file_check.hpp"

namespace rw::ui {
namespace {

/// Glyphs are rasterised large so that big captions and supersized screenshots stay sharp; other
/// sizes are scaled from it.
constexpr float BodyPixels = 48.0F;
/// Titles are drawn larger than body text; their glyphs get more pixels.
constexpr float DisplayPixels = 64.0F;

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
  faces_[0] = body;
  faces_[1] = display != nullptr ? display : body;
  atlas_->Build();
}

FontSet::~FontSet() = default;

ImFont& FontSet::face(TextFace face) const {
  return *faces_[indexOf(face)];
}

bool FontSet::loaded(TextFace face) const {
  return loaded_[indexOf(face)];
}

}  // namespace rw::ui
