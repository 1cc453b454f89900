/*
 * Makes, binds and frees offscreen framebuffers, for flat images and for cube maps. Call ensure
 * before use: it returns at once when the request matches what exists, else it frees everything
 * and builds anew, so texture names taken earlier may be stale after it. framebuffer_ doubles as
 * the sign that the buffers exist, and a failed build puts it back to 0. Binding sets the viewport
 * as well, so drawing needs no further set-up of its area.
 */
#include "engine/render/gl/render_target.hpp"

#include <algorithm>

namespace rw::render::gl {
namespace {

// 16 gives 16 bits, while 17, 24 and 32 all give 24. Callers ask only when the bits are above 0.
GLenum depthFormat(int bits) {
  return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

}  // namespace

RenderTarget::~RenderTarget() {
  release();
}

void RenderTarget::release() {
  if (framebuffer_ != 0) {
    api_->DeleteFramebuffers(1, &framebuffer_);
  }
  if (colorTexture_ != 0) {
    api_->DeleteTextures(1, &colorTexture_);
  }
  if (colorBuffer_ != 0) {
    api_->DeleteRenderbuffers(1, &colorBuffer_);
  }
  if (depthBuffer_ != 0) {
    api_->DeleteRenderbuffers(1, &depthBuffer_);
  }
  framebuffer_ = colorTexture_ = colorBuffer_ = depthBuffer_ = 0;
  size_ = glm::ivec2(0);
  // -1 stands for no buffers, unlike 0, which is a real single-sampled request.
  samples_ = -1;
  depthBits_ = -1;
}

GlStatus RenderTarget::ensure(glm::ivec2 size, int samples, int depthBits, bool mipmaps) {
  // A 0 x 720 request becomes 1 x 720, since an attachment without area would leave the
  // framebuffer incomplete.
  size = glm::max(size, glm::ivec2(1));
  if (framebuffer_ != 0 && size == size_ && samples == samples_ && depthBits == depthBits_ &&
      mipmaps == mipmaps_) {
    return {};
  }
  release();
  size_ = size;
  samples_ = samples;
  depthBits_ = depthBits;
  // Only the texture path has mipmaps; a renderbuffer has a single level.
  mipmaps_ = mipmaps && samples == 0;
  api_->GenFramebuffers(1, &framebuffer_);
  api_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (samples > 0) {
    api_->GenRenderbuffers(1, &colorBuffer_);
    api_->BindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    api_->RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    api_->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  } else {
    api_->GenTextures(1, &colorTexture_);
    api_->BindTexture(GL_TEXTURE_2D, colorTexture_);
    api_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The smaller levels must exist from the start, or the mipmapped minifying filter would make
    // the texture incomplete, and it could not be sampled properly.
    if (mipmaps_) {
      api_->GenerateMipmap(GL_TEXTURE_2D);
    }
    api_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  }
  if (depthBits > 0) {
    api_->GenRenderbuffers(1, &depthBuffer_);
    api_->BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // The depth buffer takes the same sample count as the colour, because a framebuffer with mixed
    // counts is incomplete.
    if (samples > 0) {
      api_->RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat(depthBits), size.x, size.y);
    } else {
      api_->RenderbufferStorage(GL_RENDERBUFFER, depthFormat(depthBits), size.x, size.y);
    }
    api_->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  // Storage OpenGL could not give shows as an incomplete framebuffer, which names the reason.
  GlStatus made = framebufferComplete(
      *api_, "an image of " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                 (samples > 0 ? " with " + std::to_string(samples) + " samples" : std::string()));
  if (!made) {
    release();
  }
  return made;
}

void RenderTarget::bind() const {
  api_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_->Viewport(0, 0, size_.x, size_.y);
}

// Works on whichever texture unit is active and replaces the binding there. Until it runs, reduced
// lookups still read levels made from an earlier picture.
void RenderTarget::updateMipmaps() const {
  if (mipmaps_ && colorTexture_ != 0) {
    api_->BindTexture(GL_TEXTURE_2D, colorTexture_);
    api_->GenerateMipmap(GL_TEXTURE_2D);
  }
}

CubeTarget::~CubeTarget() {
  release();
}

// size_ and depthBits_ keep their old values; ensure compares them only while framebuffer_ is not
// 0.
void CubeTarget::release() {
  if (framebuffer_ != 0) {
    api_->DeleteFramebuffers(1, &framebuffer_);
  }
  if (texture_ != 0) {
    api_->DeleteTextures(1, &texture_);
  }
  if (depthBuffer_ != 0) {
    api_->DeleteRenderbuffers(1, &depthBuffer_);
  }
  framebuffer_ = texture_ = depthBuffer_ = 0;
}

GlStatus CubeTarget::ensure(int size, int depthBits) {
  size = std::max(size, 1);
  if (framebuffer_ != 0 && size == size_ && depthBits == depthBits_) {
    return {};
  }
  release();
  size_ = size;
  depthBits_ = depthBits;
  api_->GenTextures(1, &texture_);
  api_->BindTexture(GL_TEXTURE_CUBE_MAP, texture_);
  // The face enumerants follow one another, so face 3 is GL_TEXTURE_CUBE_MAP_NEGATIVE_Y.
  for (int face = 0; face < 6; ++face) {
    api_->TexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, size, size, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  api_->TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  api_->TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  api_->TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  api_->GenFramebuffers(1, &framebuffer_);
  if (depthBits > 0) {
    api_->GenRenderbuffers(1, &depthBuffer_);
    api_->BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    api_->RenderbufferStorage(GL_RENDERBUFFER, depthFormat(depthBits), size, size);
  }
  // All six faces share one size and format, so checking face 0 stands for the rest.
  GlStatus made = bindFace(0);
  if (!made) {
    release();
  }
  return made;
}

// The six faces share one depth buffer, so the caller must clear the depth before drawing each new
// face.
GlStatus CubeTarget::bindFace(int face) const {
  api_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                             static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), texture_, 0);
  if (depthBuffer_ != 0) {
    api_->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  api_->Viewport(0, 0, size_, size_);
  return framebufferComplete(*api_, "the cube map of " + std::to_string(size_));
}

}  // namespace rw::render::gl
