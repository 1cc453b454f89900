/*
 * Copies the finished scene image onto the bound framebuffer with one full-screen triangle,
 * picking one of three shader programs by the requested look. The plain program is built in
 * initialise, which must succeed before draw, while the two effect programs wait for the first
 * look that needs them. The plain program doubles as the fallback when those fail to build.
 */
#include "engine/render/gl/composite_drawer.hpp"

#include <algorithm>

#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

CompositeDrawer::~CompositeDrawer() {
  // Deleting needs the OpenGL context to be current still.
  if (vao_ != 0) {
    api_->DeleteVertexArrays(1, &vao_);
  }
}

GlStatus CompositeDrawer::initialise() {
  if (GlStatus built = program_.build(shaders::CompositeVertex, shaders::CompositeFragment, {}); !built) {
    return built.within("composite");
  }
  program_.use();
  api_->Uniform1i(program_.uniform("uScene"), 0);
  // The core profile refuses to draw without a vertex array bound, even one with no attributes.
  api_->GenVertexArrays(1, &vao_);
  return {};
}

const GlStatus& CompositeDrawer::buildEffects() {
  if (effectsTried_) {
    return effects_;
  }
  // Set before building, so a failed build is not tried again every frame.
  effectsTried_ = true;
  const std::string version(shaders::Version);
  if (GlStatus built =
          post_.build(shaders::CompositeVertex, version + std::string(shaders::PostFragment), {});
      !built) {
    effects_ = built.within("screen effects");
    return effects_;
  }
  post_.use();
  api_->Uniform1i(post_.uniform("uScene"), 0);
  // The same fragment source is built a second time with a define in front. If this build fails,
  // grey and blur are switched off too, since both share one status.
  if (GlStatus built =
          smooth_.build(shaders::CompositeVertex,
                        version + "#define SMOOTH_EDGES\n" + std::string(shaders::PostFragment), {});
      !built) {
    effects_ = built.within("smooth edges");
    return effects_;
  }
  smooth_.use();
  api_->Uniform1i(smooth_.uniform("uScene"), 0);
  return effects_;
}

GlStatus CompositeDrawer::draw(GLuint sceneTexture, glm::ivec2 sceneSize, glm::ivec2 targetSize,
                               const ScreenLook& look) {
  api_->Viewport(0, 0, targetSize.x, targetSize.y);
  api_->Disable(GL_DEPTH_TEST);
  api_->Disable(GL_CULL_FACE);
  api_->Disable(GL_BLEND);
  api_->Disable(GL_SCISSOR_TEST);
  GlStatus status = look.any() ? buildEffects() : GlStatus{};
  const bool effects = look.any() && status.ok();
  if (effects && (look.grey > 0.0F || look.blurPixels > 0.0F)) {
    // The same blur on every picture size: the radius follows the picture's height.
    const float step = look.blurPixels / 720.0F;
    const float aspect = static_cast<float>(targetSize.y) / static_cast<float>(std::max(targetSize.x, 1));
    post_.use();
    // Steps are in texture coordinates. A radius of 3.6 on 1280x720 gives 0.005 down and 0.0028
    // across, which is 3.6 pixels both ways.
    api_->Uniform2f(post_.uniform("uBlurStep"), step * aspect, step);
    api_->Uniform1f(post_.uniform("uGrey"), look.grey);
  } else if (effects && look.antiAlias) {
    // One texel of the scene image, not of the target, since the two sizes may differ.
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
  return status;
}

}  // namespace rw::render::gl
