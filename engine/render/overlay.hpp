#pragma once

#include <filesystem>
#include <glm/glm.hpp>

struct ImDrawData;
struct ImFontAtlas;

namespace rw::render {

/// Textures the overlay draws with, made by the renderer.
class OverlayTextures {
 public:
  virtual ~OverlayTextures() = default;
  /// The texture of an image file (null when it cannot be read); `size` receives its pixel size.
  /// Rows run bottom to top: the file's top row is at v = 1.
  virtual void* textureForFile(const std::filesystem::path& file, glm::ivec2* size) = 0;
};

/// What is drawn over the 3D scene (the interface), as Dear ImGui draw data. The renderer finds
/// the overlay among the engine's systems, uploads its font atlas once (setting the atlas'
/// texture id) and draws what `buildOverlay` returns, last, at full screen resolution.
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  /// Draws the overlay for a target of `targetPixels`, every position and size scaled by `scale`
  /// from the screen the interface is laid out for (1, or a screenshot's size factor). The data
  /// stays valid until the next call.
  virtual ImDrawData* buildOverlay(glm::vec2 targetPixels, float scale, OverlayTextures& textures) = 0;
  virtual ImFontAtlas& fontAtlas() = 0;
};

}  // namespace rw::render
