#include "engine/render/gl/texture_files.hpp"

#include <stb_image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/gl/gl_status.hpp"

namespace rw::render::gl {
namespace {

/// Images above this side are refused rather than filling the GPU's memory.
constexpr int MaxSide = 8192;

}  // namespace

TextureFiles::~TextureFiles() {
  for (auto& [path, entry] : textures_) {
    if (entry.texture != 0) {
      api_->DeleteTextures(1, &entry.texture);
    }
  }
}

const FileTexture* TextureFiles::find(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (const auto it = textures_.find(key); it != textures_.end()) {
    return it->second.texture != 0 ? &it->second : nullptr;
  }
  FileTexture& entry = textures_[key];
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(key.c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    log_->warning("Texture " + key + " cannot be read: " + stbi_failure_reason());
    return nullptr;
  }
  if (width > MaxSide || height > MaxSide) {
    log_->warning("Texture " + key + " is too large (" + std::to_string(width) + " x " +
                  std::to_string(height) + ")");
    return nullptr;
  }
  // Files store the top row first; texture coordinates start at the bottom.
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> flipped(rowBytes * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(height - 1 - row),
                pixels.get() + rowBytes * static_cast<std::size_t>(row), rowBytes);
  }
  // An error flagged by an earlier call is not blamed on this upload.
  if (const GlStatus earlier = glCheck(*api_, "a call before loading " + key); !earlier) {
    log_->warning("Renderer: " + earlier.reason());
  }
  api_->GenTextures(1, &entry.texture);
  api_->BindTexture(GL_TEXTURE_2D, entry.texture);
  api_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  api_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // Bilinear within the nearest mip level: half the reads of blending two levels, which a
  // software rasteriser pays for on every textured pixel, for a seam that grass and asphalt hide.
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  api_->GenerateMipmap(GL_TEXTURE_2D);
  if (const GlStatus uploaded = glCheck(*api_, "glTexImage2D"); !uploaded) {
    // Out of texture memory: the file reads as no texture, like one that cannot be decoded.
    log_->warning("Texture " + key + " cannot be uploaded: " + uploaded.reason());
    api_->DeleteTextures(1, &entry.texture);
    entry.texture = 0;
    return nullptr;
  }
  entry.size = {width, height};
  return &entry;
}

}  // namespace rw::render::gl
