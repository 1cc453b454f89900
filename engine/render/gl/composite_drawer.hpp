#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/shader_program.hpp"

namespace rw::render::gl {

/// Puts the scene image on the target framebuffer with a full-screen draw. The software rasteriser
/// spreads a draw over all its threads, where a framebuffer blit that stretches runs on one.
class CompositeDrawer {
 public:
  explicit CompositeDrawer(const GlApi& api) : api_(&api), program_(api) {}
  ~CompositeDrawer();
  CompositeDrawer(const CompositeDrawer&) = delete;
  CompositeDrawer& operator=(const CompositeDrawer&) = delete;

  /// The error text when the program does not build.
  std::string initialise();
  /// Draws `sceneTexture` over the whole of the framebuffer bound now, of `targetSize`.
  void draw(GLuint sceneTexture, glm::ivec2 targetSize);

 private:
  const GlApi* api_;
  ShaderProgram program_;
  GLuint vao_ = 0;
};

}  // namespace rw::render::gl
