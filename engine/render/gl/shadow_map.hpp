#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gpu_mesh.hpp"
#include "engine/render/gl/scene_snapshot.hpp"
#include "engine/render/gl/shader_program.hpp"

namespace rw::render::gl {

/// The sun's depth image over the part of the world near the camera, which lit surfaces compare
/// themselves with to know whether the sun reaches them.
///
/// The image covers a sphere around the first `distance` units in front of the camera, seen along
/// the sun, and its centre moves in whole texels so that shadow edges do not crawl as the camera
/// moves.
class ShadowMap {
 public:
  explicit ShadowMap(const GlApi& api) : api_(&api), depth_(api) {}
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Compiles the depth program (done by the first `draw` otherwise).
  GlStatus initialise();

  /// Draws every shadow caster (nothing, and no shadows, when the depth program does not build) of `scene`
  /// into a `size`-square image fitted to the view of a camera at `eye` looking along `forward` with a
  /// vertical field of view `fovDegrees` and `aspect`. Leaves the framebuffer and viewport for the caller to
  /// bind again. A failure (the program or the image cannot be made) leaves the view without shadows.
  GlStatus draw(const SceneSnapshot& scene, MeshCache& meshes, int size, bool soft, float distance,
                const glm::vec3& eye, const glm::vec3& forward, float fovDegrees, float aspect,
                const glm::vec3& sunDirection);

  /// World to shadow image: x, y and depth in 0..1.
  [[nodiscard]] const glm::mat4& worldToShadow() const { return worldToShadow_; }
  [[nodiscard]] GLuint texture() const { return texture_; }
  /// Where shadows end (they fade out before it) and how large a texel is, in world units.
  [[nodiscard]] glm::vec4 fadeSphere() const { return fade_; }
  [[nodiscard]] float texelSize() const { return texel_; }
  /// Casters drawn by the last `draw`.
  [[nodiscard]] int lastCasters() const { return casters_; }

 private:
  GlStatus ensure(int size);
  void release();

  const GlApi* api_;
  ShaderProgram depth_;
  GLint uModel_ = -1;
  GLint uViewProjection_ = -1;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
  /// The map is filtered linearly (soft edges) rather than read at the nearest texel.
  bool soft_ = true;
  glm::mat4 worldToShadow_{1.0F};
  glm::vec4 fade_{0.0F};
  float texel_ = 0.0F;
  int casters_ = 0;
  /// Whether the depth program was tried, and how that went (it is not tried again).
  bool built_ = false;
  GlStatus program_;
};

}  // namespace rw::render::gl
