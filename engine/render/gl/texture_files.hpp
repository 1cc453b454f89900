#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/render/gl/gl_api.hpp"

namespace rw {
class Log;
}

namespace rw::render::gl {

/// A texture read from an image file.
struct FileTexture {
  GLuint texture = 0;
  glm::ivec2 size{0};
};

/// Image files (PNG, JPEG, ...) made into textures on first use and kept. A file that is missing
/// or cannot be decoded is logged once with its path and reads as no texture from then on.
class TextureFiles {
 public:
  TextureFiles(const GlApi& api, Log& log) : api_(&api), log_(&log) {}
  ~TextureFiles();
  TextureFiles(const TextureFiles&) = delete;
  TextureFiles& operator=(const TextureFiles&) = delete;

  /// Null when the file cannot be read.
  const FileTexture* find(const std::filesystem::path& file);

 private:
  const GlApi* api_;
  Log* log_;
  std::map<std::string, FileTexture, std::less<>> textures_;
};

}  // namespace rw::render::gl
