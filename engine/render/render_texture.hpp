#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rw::render {

enum class TextureShape : std::uint8_t {
  Flat,
  /// Six square faces (+x, -x, +y, -y, +z, -z), sampled by direction.
  Cube,
};

/// An image the renderer draws into (a camera's target, a reflection, a cube map) and that
/// materials can then sample under its name. Data only: the renderer makes the GPU side on first
/// use and frees it once the last reference to this object is gone, so dropping the reference is
/// how a render texture is destroyed.
class RenderTexture {
 public:
  RenderTexture(std::string name, int width, int height, int depthBits,
                TextureShape shape = TextureShape::Flat);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// 0 (no depth buffer), 16 or 24.
  [[nodiscard]] int depthBits() const { return depthBits_; }
  [[nodiscard]] TextureShape shape() const { return shape_; }
  /// Unique over the run; the renderer keys its GPU objects by it.
  [[nodiscard]] std::uint64_t id() const { return id_; }

  /// The size is a power of two (informative: what older GPUs needed for mipmaps and wrapping).
  bool isPowerOfTwo = false;
  /// Sampled through mipmaps, which are made again after every drawing into it. Off by default:
  /// a texture drawn every frame and seen about its own size (a reflection) needs none, and
  /// making them is a pass over the whole image each time.
  bool useMipMap = false;
  /// Kept out of saved scenes and lists of assets; informative only here.
  bool hideAndDontSave = false;

 private:
  std::string name_;
  int width_;
  int height_;
  int depthBits_;
  TextureShape shape_;
  std::uint64_t id_;
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

/// Sizes are kept within 1..8192 pixels and depth to 0, 16 or 24 bits.
[[nodiscard]] RenderTextureRef makeRenderTexture(std::string name, int width, int height, int depthBits,
                                                 TextureShape shape = TextureShape::Flat);

}  // namespace rw::render
