/*
 * Keeps one texture per image id and decides on each request whether to return it as it is or to
 * upload the pixels again. Callers ask for a texture before drawing and run the purge separately,
 * since a request alone frees nothing. OpenGL's context must be current for both, and for the
 * destructor.
 */
#include "engine/render/gl/pixel_textures.hpp"

#include <cstring>
#include <vector>

namespace rw::render::gl {

PixelTextures::~PixelTextures() {
  for (auto& [id, entry] : entries_) {
    if (entry.texture != 0) {
      api_->DeleteTextures(1, &entry.texture);
    }
  }
}

// A null image gives 0, OpenGL's name for no texture. An upload leaves the texture bound on the
// active unit while a hit binds nothing, so the caller must bind the result itself.
GLuint PixelTextures::texture(const PixelImageRef& image) {
  if (image == nullptr) {
    return 0;
  }
  Entry& entry = entries_[image->id()];
  if (entry.texture != 0 && entry.version == image->version()) {
    return entry.texture;
  }
  entry.source = image;
  if (entry.texture == 0) {
    api_->GenTextures(1, &entry.texture);
  }
  // The image keeps its top row first; texture coordinates start at the bottom.
  const auto rowBytes = static_cast<std::size_t>(image->width()) * 4U;
  const auto rows = static_cast<std::size_t>(image->height());
  const auto pixels = image->pixels();
  std::vector<unsigned char> flipped(rowBytes * rows);
  // With three rows, row 0 lands at row 2, row 1 stays and row 2 lands at row 0.
  for (std::size_t row = 0; row < rows; ++row) {
    std::memcpy(flipped.data() + rowBytes * (rows - 1 - row), pixels.data() + rowBytes * row, rowBytes);
  }
  api_->BindTexture(GL_TEXTURE_2D, entry.texture);
  api_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  api_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   flipped.data());
  // Lettering is mostly seen much smaller than drawn: blended mip levels keep it from sparkling.
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  api_->GenerateMipmap(GL_TEXTURE_2D);
  entry.version = image->version();
  return entry.texture;
}

void PixelTextures::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture != 0) {
        api_->DeleteTextures(1, &it->second.texture);
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rw::render::gl
