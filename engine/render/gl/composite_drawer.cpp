#include "engine/render/gl/composite_drawer.hpp"

#include <algorithm>

#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

CompositeDrawer::~CompositeDrawer() {
  if (vao_ != 0) {
    api_->DeleteVertexArrays(1, &vao_);
  }
}

std::string CompositeDrawer::initialise() {
  if (std::string error = program_.build(shaders::CompositeVertex, shaders::CompositeFragment, {});
      !error.empty()) {
    return "composite: " + error;
  }
  program_.use();
  api_->Uniform1i(program_.uniform("uScene"), 0);
  const std::string version(shaders::Version);
  if (std::string error =
          post_.build(shaders::CompositeVertex, version + std::string(shaders::PostFragment), {});
      !error.empty()) {
    return "screen effects: " + error;
  }
  post_.use();
  api_->Uniform1i(post_.uniform("uScene"), 0);
  if (std::string error =
          smooth_.build(shaders::CompositeVertex,
                        version + "#define SMOOTH_EDGES\n" + std::string(shaders::PostFragment), {});
      !error.empty()) {
    return "edge smoothing: " + error;
  }
  smooth_.use();
  api_->Uniform1i(smooth_.uniform("uScene"), 0);
  api_->GenVertexArrays(1, &vao_);
  return {};
}

void CompositeDrawer::draw(GLuint sceneTexture, glm::ivec2 sceneSize, glm::ivec2 targetSize,
                           const ScreenLook& look) {
  api_->Viewport(0, 0, targetSize.x, targetSize.y);
  api_->Disable(GL_DEPTH_TEST);
  api_->Disable(GL_CULL_FACE);
  api_->Disable(GL_BLEND);
  api_->Disable(GL_SCISSOR_TEST);
  if (look.grey > 0.0F || look.blurPixels > 0.0F) {
    // The same blur on every picture size: the radius follows the picture's height.
    const float step = look.blurPixels / 720.0F;
    const float aspect = static_cast<float>(targetSize.y) / static_cast<float>(std::max(targetSize.x, 1));
    post_.use();
    api_->Uniform2f(post_.uniform("uBlurStep"), step * aspect, step);
    api_->Uniform1f(post_.uniform("uGrey"), look.grey);
  } else if (look.antiAlias) {
    const glm::vec2 pixel = 1.0F / glm::vec2(glm::max(sceneSize, glm::ivec2(1)));
    smooth_.use();
    api_->Uniform2f(smooth_.uniform("uAntiAliasPixel"), pixel.x, pixel.y);
  } else {
    program_.use();
  }
  api_->ActiveTexture(GL_TEXTURE0);
  api_->BindTexture(GL_TEXTURE_2D, sceneTexture);
  api_->BindVertexArray(vao_);
  api_->DrawArrays(GL_TRIANGLES, 0, 3);
  api_->BindVertexArray(0);
}

}  // namespace rw::render::gl
