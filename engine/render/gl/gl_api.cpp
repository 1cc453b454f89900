/*
 * Fills the GlApi function table by asking the given loader for each OpenGL name in turn. A small
 * helper object stores each address and collects the names that came back null, and load hands
 * that list to the caller. The loader is asked for functions of the current context, so one must
 * be current before load is called.
 */
#include "engine/render/gl/gl_api.hpp"

namespace rw::render::gl {
namespace {

// Works as a function object, so that each line of load pairs one field with one name while the
// list of failures builds up inside.
class Loader {
 public:
  explicit Loader(ProcLoader loader) : loader_(loader) {}

  // The pointer type is deduced from the field, so the cast fits the field by itself. Nothing
  // checks that the name belongs to that field: a mismatched pair compiles and calls the wrong
  // function.
  template <class F>
  void operator()(F& function, const char* name) {
    function = reinterpret_cast<F>(loader_(name));  // NOLINT: the loader returns untyped addresses
    // A missing function does not stop the loading. The caller gets the full list, and the field
    // stays null.
    if (function == nullptr) {
      missing_.emplace_back(name);
    }
  }
  // Callable only on an expiring object, because it moves the list out and leaves the helper
  // spent.
  std::vector<std::string> missing() && { return std::move(missing_); }

 private:
  ProcLoader loader_;
  std::vector<std::string> missing_;
};

}  // namespace

// A field without a line here keeps its null default and is not reported as missing, so a new
// function needs both the field and its line.
std::vector<std::string> GlApi::load(ProcLoader loader) {
  Loader get(loader);
  get(GetString, "glGetString");
  get(GetIntegerv, "glGetIntegerv");
  get(GetError, "glGetError");
  get(Viewport, "glViewport");
  get(Scissor, "glScissor");
  get(ClearColor, "glClearColor");
  get(ClearDepth, "glClearDepth");
  get(Clear, "glClear");
  get(Enable, "glEnable");
  get(Disable, "glDisable");
  get(BlendFuncSeparate, "glBlendFuncSeparate");
  get(BlendEquation, "glBlendEquation");
  get(DepthFunc, "glDepthFunc");
  get(DepthMask, "glDepthMask");
  get(CullFace, "glCullFace");
  get(FrontFace, "glFrontFace");
  get(Finish, "glFinish");
  get(PixelStorei, "glPixelStorei");
  get(ReadPixels, "glReadPixels");
  get(ReadBuffer, "glReadBuffer");
  get(DrawBuffer, "glDrawBuffer");
  get(ColorMask, "glColorMask");
  get(PolygonOffset, "glPolygonOffset");

  get(GenTextures, "glGenTextures");
  get(DeleteTextures, "glDeleteTextures");
  get(BindTexture, "glBindTexture");
  get(TexImage2D, "glTexImage2D");
  get(TexParameteri, "glTexParameteri");
  get(ActiveTexture, "glActiveTexture");
  get(GenerateMipmap, "glGenerateMipmap");

  get(GenBuffers, "glGenBuffers");
  get(DeleteBuffers, "glDeleteBuffers");
  get(BindBuffer, "glBindBuffer");
  get(BufferData, "glBufferData");
  get(GenVertexArrays, "glGenVertexArrays");
  get(DeleteVertexArrays, "glDeleteVertexArrays");
  get(BindVertexArray, "glBindVertexArray");
  get(EnableVertexAttribArray, "glEnableVertexAttribArray");
  get(VertexAttribPointer, "glVertexAttribPointer");
  get(DrawElements, "glDrawElements");
  get(DrawElementsBaseVertex, "glDrawElementsBaseVertex");
  get(DrawArrays, "glDrawArrays");

  get(CreateShader, "glCreateShader");
  get(ShaderSource, "glShaderSource");
  get(CompileShader, "glCompileShader");
  get(GetShaderiv, "glGetShaderiv");
  get(GetShaderInfoLog, "glGetShaderInfoLog");
  get(DeleteShader, "glDeleteShader");
  get(CreateProgram, "glCreateProgram");
  get(AttachShader, "glAttachShader");
  get(BindAttribLocation, "glBindAttribLocation");
  get(LinkProgram, "glLinkProgram");
  get(GetProgramiv, "glGetProgramiv");
  get(GetProgramInfoLog, "glGetProgramInfoLog");
  get(DeleteProgram, "glDeleteProgram");
  get(UseProgram, "glUseProgram");
  get(GetUniformLocation, "glGetUniformLocation");
  get(Uniform1i, "glUniform1i");
  get(Uniform1f, "glUniform1f");
  get(Uniform2f, "glUniform2f");
  get(Uniform3f, "glUniform3f");
  get(Uniform4f, "glUniform4f");
  get(Uniform3fv, "glUniform3fv");
  get(Uniform4fv, "glUniform4fv");
  get(UniformMatrix3fv, "glUniformMatrix3fv");
  get(UniformMatrix4fv, "glUniformMatrix4fv");

  get(GenFramebuffers, "glGenFramebuffers");
  get(DeleteFramebuffers, "glDeleteFramebuffers");
  get(BindFramebuffer, "glBindFramebuffer");
  get(FramebufferTexture2D, "glFramebufferTexture2D");
  get(FramebufferRenderbuffer, "glFramebufferRenderbuffer");
  get(CheckFramebufferStatus, "glCheckFramebufferStatus");
  get(GenRenderbuffers, "glGenRenderbuffers");
  get(DeleteRenderbuffers, "glDeleteRenderbuffers");
  get(BindRenderbuffer, "glBindRenderbuffer");
  get(RenderbufferStorage, "glRenderbufferStorage");
  get(RenderbufferStorageMultisample, "glRenderbufferStorageMultisample");
  get(BlitFramebuffer, "glBlitFramebuffer");
  // The move selects the rvalue-only overload of missing.
  return std::move(get).missing();
}

}  // namespace rw::render::gl
