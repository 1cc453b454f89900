#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gl_status.hpp"

namespace rw::render::gl {

/// A framebuffer with a colour image and (optionally) a depth buffer. Single-sampled targets keep
/// their colour in a texture that can be sampled; multisampled ones in a renderbuffer, resolved by
/// blitting into a single-sampled target.
class RenderTarget {
 public:
  explicit RenderTarget(const GlApi& api) : api_(&api) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// (Re)makes the buffers when the size or format differ. A failure (OpenGL out of memory, an
  /// incomplete framebuffer) leaves no buffers, and the next call tries again.
  GlStatus ensure(glm::ivec2 size, int samples, int depthBits, bool mipmaps = false);
  void bind() const;
  [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
  /// 0 for a multisampled target.
  [[nodiscard]] GLuint colorTexture() const { return colorTexture_; }
  [[nodiscard]] glm::ivec2 size() const { return size_; }
  [[nodiscard]] int samples() const { return samples_; }
  /// Refreshes the mipmaps after drawing (targets made with mipmaps only).
  void updateMipmaps() const;
  /// Frees the buffers; the next `ensure` makes them again.
  void release();

 private:
  const GlApi* api_;
  GLuint framebuffer_ = 0;
  GLuint colorTexture_ = 0;
  GLuint colorBuffer_ = 0;
  GLuint depthBuffer_ = 0;
  glm::ivec2 size_{0};
  int samples_ = -1;
  int depthBits_ = -1;
  bool mipmaps_ = false;
};

/// A cube map drawn one face at a time through one framebuffer.
class CubeTarget {
 public:
  explicit CubeTarget(const GlApi& api) : api_(&api) {}
  ~CubeTarget();
  CubeTarget(const CubeTarget&) = delete;
  CubeTarget& operator=(const CubeTarget&) = delete;

  /// As `RenderTarget::ensure`.
  GlStatus ensure(int size, int depthBits);
  /// Binds the framebuffer with `face` (0..5: +x, -x, +y, -y, +z, -z) as its colour image.
  GlStatus bindFace(int face) const;
  [[nodiscard]] GLuint texture() const { return texture_; }
  [[nodiscard]] int size() const { return size_; }

 private:
  void release();

  const GlApi* api_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint depthBuffer_ = 0;
  int size_ = 0;
  int depthBits_ = -1;
};

}  // namespace rw::render::gl
