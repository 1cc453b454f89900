/*
 * Compiles a vertex and a fragment shader, links them into one OpenGL program and answers uniform
 * lookups by name from a cache. Every failure path in build deletes the GL objects made so far and
 * returns the driver's log, and the program id is stored only after a successful link. The GlApi
 * passed in is kept by pointer and has to outlive the program, whose destructor still calls it.
 */
#include "engine/render/gl/shader_program.hpp"

namespace rw::render::gl {
namespace {

std::string shaderLog(const GlApi& api, GLuint shader) {
  GLint length = 0;
  api.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one byte, so that a driver reporting an empty log still leaves a valid string.
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  api.GetShaderInfoLog(shader, length, nullptr, text.data());
  return text;
}

/// The compiled shader, or 0 with `status` saying why.
GLuint compile(const GlApi& api, GLenum kind, std::string_view source, GlStatus& status) {
  const GLuint shader = api.CreateShader(kind);
  const GLchar* text = source.data();
  // The length is passed along because a string_view need not end in a null.
  const auto length = static_cast<GLint>(source.size());
  api.ShaderSource(shader, 1, &text, &length);
  api.CompileShader(shader);
  GLint ok = GL_FALSE;
  api.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    status = GlStatus::failure((kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                               shaderLog(api, shader));
    api.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) {
    api_->DeleteProgram(program_);
  }
}

GlStatus ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                              const std::vector<std::pair<GLuint, const char*>>& attributes) {
  GlStatus status;
  const GLuint vs = compile(*api_, GL_VERTEX_SHADER, vertexSource, status);
  if (vs == 0) {
    return status;
  }
  const GLuint fs = compile(*api_, GL_FRAGMENT_SHADER, fragmentSource, status);
  if (fs == 0) {
    api_->DeleteShader(vs);
    return status;
  }
  const GLuint program = api_->CreateProgram();
  api_->AttachShader(program, vs);
  api_->AttachShader(program, fs);
  // Attribute locations take effect at the next link, so they have to be bound before it.
  for (const auto& [location, name] : attributes) {
    api_->BindAttribLocation(program, location, name);
  }
  api_->LinkProgram(program);
  // Shaders still attached are only marked for deletion; GL frees them together with the program.
  api_->DeleteShader(vs);
  api_->DeleteShader(fs);
  GLint ok = GL_FALSE;
  api_->GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    api_->GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    api_->GetProgramInfoLog(program, length, nullptr, text.data());
    api_->DeleteProgram(program);
    return GlStatus::failure("link: " + text);
  }
  program_ = program;
  // Locations belong to one linked program, and a lookup made before the build has cached -1.
  locations_.clear();
  return {};
}

GLint ShaderProgram::uniform(const char* name) {
  if (const auto it = locations_.find(std::string_view(name)); it != locations_.end()) {
    return it->second;
  }
  const GLint location = program_ != 0 ? api_->GetUniformLocation(program_, name) : -1;
  // Misses are cached too, so an absent uniform costs one driver query.
  locations_.emplace(name, location);
  return location;
}

}  // namespace rw::render::gl
