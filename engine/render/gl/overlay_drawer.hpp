#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/shader_program.hpp"

struct ImDrawData;
struct ImFontAtlas;

namespace rw::render::gl {

/// Draws Dear ImGui draw data (the interface) into the framebuffer bound now, alpha-blended over
/// what is there, with ImGui's scissor rectangles.
class OverlayDrawer {
 public:
  explicit OverlayDrawer(const GlApi& api) : api_(&api), program_(api) {}
  ~OverlayDrawer();
  OverlayDrawer(const OverlayDrawer&) = delete;
  OverlayDrawer& operator=(const OverlayDrawer&) = delete;

  /// Builds the program and the buffers.
  GlStatus initialise();
  /// Uploads the atlas' pixels once and gives the atlas its texture id.
  void uploadFonts(ImFontAtlas& atlas);
  void draw(const ImDrawData& data, glm::ivec2 targetSize);

 private:
  const GlApi* api_;
  ShaderProgram program_;
  GLint projection_ = -1;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint fontTexture_ = 0;
  const ImFontAtlas* uploadedAtlas_ = nullptr;
};

}  // namespace rw::render::gl
