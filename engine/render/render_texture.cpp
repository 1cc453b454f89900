/*
 * Creates descriptions of render targets, bringing the requested size and depth into range and
 * giving each a process-wide id that starts at 1.
 */
#include "engine/render/render_texture.hpp"

#include <algorithm>
#include <atomic>

namespace rw::render {
namespace {

constexpr int MaxSide = 8192;

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter.fetch_add(1);
}

// Rounds up to a supported depth and caps at 24: 1 becomes 16, 17 becomes 24 and 32 becomes 24.
int sanitizedDepth(int bits) {
  if (bits <= 0) {
    return 0;
  }
  return bits <= 16 ? 16 : 24;
}

}  // namespace

// A cube takes its height from the width, since its faces are square; the height passed in is
// ignored.
RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits, TextureShape shape)
    : name_(std::move(name)),
      width_(std::clamp(width, 1, MaxSide)),
      height_(std::clamp(shape == TextureShape::Cube ? width : height, 1, MaxSide)),
      depthBits_(sanitizedDepth(depthBits)),
      shape_(shape),
      id_(nextId()) {}

RenderTextureRef makeRenderTexture(std::string name, int width, int height, int depthBits,
                                   TextureShape shape) {
  return std::make_shared<RenderTexture>(std::move(name), width, height, depthBits, shape);
}

}  // namespace rw::render
