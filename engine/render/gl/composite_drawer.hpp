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

  /// Builds the plain program (the effects' programs are built on first use).
  GlStatus initialise();
  /// Draws `sceneTexture` (of `sceneSize`) over the whole of the framebuffer bound now, of
  /// `targetSize`, through the screen effects `look` asks for. Where the effects' programs do not
  /// build the picture still goes through, unchanged, and the failure says why.
  GlStatus draw(GLuint sceneTexture, glm::ivec2 sceneSize, glm::ivec2 targetSize,
                const ScreenLook& look = {});

 private:
  /// Built once; later calls give the first outcome back.
  const GlStatus& buildEffects();

  const GlApi* api_;
  ShaderProgram program_;
  ShaderProgram post_;
  ShaderProgram smooth_;
  bool effectsTried_ = false;
  GlStatus effects_;
  GLuint vao_ = 0;
};

}  // namespace rw::render::gl
