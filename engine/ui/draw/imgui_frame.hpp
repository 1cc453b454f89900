#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/text/font_set.hpp"

struct ImGuiContext;
struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImFontAtlas;

namespace rw {
class Log;
}

namespace rw::ui {

/// A Dear ImGui context used as a drawing library: one frame per picture, drawn into its
/// background (widgets) and foreground (open lists, debug panels) draw lists. Nothing of ImGui's
/// own windows, input or settings files is used. Its fonts are a `FontSet`, whose atlas the
/// context shares.
class ImGuiFrame {
 public:
  /// Text is drawn with the faces of `fonts`; a font that cannot be used is logged and stood in
  /// for (see `FontSet`).
  ImGuiFrame(Log& log, const FontFiles& fonts);
  /// One face for everything.
  ImGuiFrame(Log& log, const std::filesystem::path& font);
  ~ImGuiFrame();
  ImGuiFrame(const ImGuiFrame&) = delete;
  ImGuiFrame& operator=(const ImGuiFrame&) = delete;

  /// Starts a picture of `pixels`; the draw lists are empty until `end`.
  void begin(glm::vec2 pixels);
  [[nodiscard]] ImDrawList& background();
  [[nodiscard]] ImDrawList& foreground();
  /// Finishes the picture; the data stays valid until the next `begin`.
  ImDrawData* end();

  /// The body face.
  [[nodiscard]] ImFont& font() const { return fonts_.face(TextFace::Body); }
  [[nodiscard]] const FontSet& fonts() const { return fonts_; }
  /// The size the body face's glyphs were rasterised at; other sizes are scaled from it.
  [[nodiscard]] float fontBaseSize() const;
  [[nodiscard]] ImFontAtlas& atlas() { return fonts_.atlas(); }
  /// Whether the wanted body font file was loaded (false: a stand-in).
  [[nodiscard]] bool fontLoaded() const { return fonts_.loaded(TextFace::Body); }

 private:
  FontSet fonts_;
  ImGuiContext* context_ = nullptr;
  bool inFrame_ = false;
};

}  // namespace rw::ui
