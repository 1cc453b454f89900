#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/shader_program.hpp"

namespace rw::render::gl {

/// How the scene image is changed on its way to the screen (the grey and blur screen effects).
struct ScreenLook {
  /// 0 (colour) to 1 (grey).
  float grey = 0.0F;
  /// Blur radius in pixels of a 720-line picture; 0: sharp.
  float blurPixels = 0.0F;
  /// Edges smoothed (the highest quality level's anti-aliasing); the screen effects win over it.
  bool antiAlias = false;
  [[nodiscard]] bool any() const { return grey > 0.0F || blurPixels > 0.0F || antiAlias; }
};

/// Puts the scene image on the target framebuffer with a full-screen draw. The software rasteriser
/// spreads a draw over all its threads, where a framebuffer blit that stretches runs on one.
class CompositeDrawer {
 public:
  explicit CompositeDrawer(const GlApi& api) : api_(&api), program_(api), post_(api), smooth_(api) {}
  ~CompositeDrawer();
  CompositeDrawer(const CompositeDrawer&) = delete;
  CompositeDrawer& operator=(const CompositeDrawer&) = delete;

  /// The error text when the program does not build.
  std::string initialise();
  /// Draws `sceneTexture` (of `sceneSize`) over the whole of the framebuffer bound now, of
  /// `targetSize`, through the screen effects `look` asks for.
  void draw(GLuint sceneTexture, glm::ivec2 sceneSize, glm::ivec2 targetSize, const ScreenLook& look = {});

 private:
  const GlApi* api_;
  ShaderProgram program_;
  ShaderProgram post_;
  ShaderProgram smooth_;
  GLuint vao_ = 0;
};

}  // namespace rw::render::gl
