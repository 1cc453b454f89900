#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gl_status.hpp"

namespace rw::render::gl {

/// A linked vertex + fragment program with its uniform locations looked up once by name.
class ShaderProgram {
 public:
  explicit ShaderProgram(const GlApi& api) : api_(&api) {}
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; attributes are bound to the given locations before linking. A failure
  /// carries the compiler's or linker's message (the program is then unusable).
  GlStatus build(std::string_view vertexSource, std::string_view fragmentSource,
                 const std::vector<std::pair<GLuint, const char*>>& attributes);

  [[nodiscard]] bool valid() const { return program_ != 0; }
  void use() const { api_->UseProgram(program_); }
  /// -1 for a uniform the program does not have (setting it is then a no-op for OpenGL).
  [[nodiscard]] GLint uniform(const char* name);

 private:
  const GlApi* api_;
  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace rw::render::gl
