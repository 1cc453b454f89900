#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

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
/// own windows, input or settings files is used.
class ImGuiFrame {
 public:
  /// Text is drawn with the font file at `font`; a font that cannot be read is logged and ImGui's
  /// built-in font stands in.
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

  [[nodiscard]] ImFont& font() const { return *font_; }
  /// The size the font's glyphs were rasterised at; other sizes are scaled from it.
  [[nodiscard]] float fontBaseSize() const;
  [[nodiscard]] ImFontAtlas& atlas();
  /// Whether the wanted font file was loaded (false: the built-in stand-in).
  [[nodiscard]] bool fontLoaded() const { return fontLoaded_; }

 private:
  ImGuiContext* context_ = nullptr;
  ImFont* font_ = nullptr;
  bool fontLoaded_ = false;
  bool inFrame_ = false;
};

}  // namespace rw::ui
