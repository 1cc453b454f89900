#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/pixel_image.hpp"

namespace rw::render::gl {

/// The GPU copies of CPU images: made on first use, uploaded again only when the image's version
/// has moved on, and freed once the image itself is gone.
class PixelTextures {
 public:
  explicit PixelTextures(const GlApi& api) : api_(&api) {}
  ~PixelTextures();
  PixelTextures(const PixelTextures&) = delete;
  PixelTextures& operator=(const PixelTextures&) = delete;

  /// The texture of `image`, up to date.
  GLuint texture(const PixelImageRef& image);
  /// Frees the textures of images that are gone.
  void purge();

 private:
  struct Entry {
    std::weak_ptr<PixelImage> source;
    GLuint texture = 0;
    std::uint64_t version = 0;
  };
  const GlApi* api_;
  std::map<std::uint64_t, Entry> entries_;
};

}  // namespace rw::render::gl
