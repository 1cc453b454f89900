#include "engine/render/gl/gl_status.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "engine/core/log.hpp"
#include "engine/render/gl/render_target.hpp"
#include "engine/render/gl/shader_program.hpp"

namespace ringway::testing {
namespace {

using rw::render::gl::GlApi;
using rw::render::gl::GlStatus;

/// What the stand-in OpenGL functions below report; reset by each test.
struct FakeGl {
  // Handed out one per GetError call, oldest first, as a context with several error flags set
  // would do.
  std::deque<GLenum> errors;
  GLenum framebufferStatus = GL_FRAMEBUFFER_COMPLETE;
  GLint compileStatus = GL_TRUE;
  // Doubles as the source of framebuffer ids.
  int framebuffersMade = 0;
  int framebuffersDeleted = 0;
  int shadersDeleted = 0;
};
FakeGl fake;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the functions are plain pointers

constexpr const char* CompilerMessage = "0:1: syntax error";

// Lambdas without captures convert to the plain function pointers the table holds, which is why
// they reach their state through the global. Code under test that starts using another OpenGL call
// needs an entry for it here.
GlApi fakeApi() {
  fake = FakeGl{};
  GlApi api;
  api.GetError = [] {
    if (fake.errors.empty()) {
      return static_cast<GLenum>(GL_NO_ERROR);
    }
    const GLenum code = fake.errors.front();
    fake.errors.pop_front();
    return code;
  };
  api.CheckFramebufferStatus = [](GLenum) { return fake.framebufferStatus; };
  // Counting up before use makes the first id 1, so 0 keeps its meaning of no framebuffer.
  api.GenFramebuffers = [](GLsizei, GLuint* id) { *id = static_cast<GLuint>(++fake.framebuffersMade); };
  api.DeleteFramebuffers = [](GLsizei, const GLuint*) { ++fake.framebuffersDeleted; };
  api.BindFramebuffer = [](GLenum, GLuint) {};
  // A fixed id will do, since the tests count framebuffers and shaders but not textures.
  api.GenTextures = [](GLsizei, GLuint* id) { *id = 7; };
  api.DeleteTextures = [](GLsizei, const GLuint*) {};
  api.BindTexture = [](GLenum, GLuint) {};
  api.TexImage2D = [](GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {};
  api.TexParameteri = [](GLenum, GLenum, GLint) {};
  api.FramebufferTexture2D = [](GLenum, GLenum, GLenum, GLuint, GLint) {};
  api.GenRenderbuffers = [](GLsizei, GLuint* id) { *id = 9; };
  api.DeleteRenderbuffers = [](GLsizei, const GLuint*) {};
  api.BindRenderbuffer = [](GLenum, GLuint) {};
  api.RenderbufferStorage = [](GLenum, GLenum, GLsizei, GLsizei) {};
  api.FramebufferRenderbuffer = [](GLenum, GLenum, GLenum, GLuint) {};
  api.CreateShader = [](GLenum) { return GLuint{3}; };
  api.ShaderSource = [](GLuint, GLsizei, const GLchar* const*, const GLint*) {};
  api.CompileShader = [](GLuint) {};
  api.GetShaderiv = [](GLuint, GLenum name, GLint* value) {
    *value =
        name == GL_COMPILE_STATUS ? fake.compileStatus : static_cast<GLint>(std::strlen(CompilerMessage));
  };
  api.GetShaderInfoLog = [](GLuint, GLsizei size, GLsizei*, GLchar* text) {
    std::strncpy(text, CompilerMessage, static_cast<std::size_t>(size));
  };
  api.DeleteShader = [](GLuint) { ++fake.shadersDeleted; };
  return api;
}

TEST(GlStatusTest, CheckNamesTheCallAndEveryFlaggedErrorOnce) {
  const GlApi api = fakeApi();
  EXPECT_TRUE(rw::render::gl::glCheck(api, "glClear").ok());

  // Two flags at once: the check has to keep asking until GetError reports none, or the second
  // would be blamed on a later call.
  fake.errors = {GL_OUT_OF_MEMORY, GL_INVALID_ENUM};
  const GlStatus failed = rw::render::gl::glCheck(api, "glTexImage2D");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.reason(), "glTexImage2D failed with GL_OUT_OF_MEMORY, GL_INVALID_ENUM");
  // The flags are cleared: the next call is not blamed for them.
  EXPECT_TRUE(rw::render::gl::glCheck(api, "glClear").ok());

  // A context that keeps an error flagged for ever does not hang the check.
  fake.errors.assign(1000, GL_INVALID_OPERATION);
  EXPECT_FALSE(rw::render::gl::glCheck(api, "glDrawArrays"));
}

TEST(GlStatusTest, WithinPutsTheStepFirstAndKeepsSuccess) {
  // The outer step goes in front of a reason that already has a prefix, so nested steps read from
  // the outside in.
  EXPECT_EQ(GlStatus::failure("link: bad").within("sky").reason(), "sky: link: bad");
  EXPECT_TRUE(GlStatus{}.within("sky").ok());
  EXPECT_TRUE(GlStatus{}.within("sky").reason().empty());
}

TEST(GlStatusTest, FailureLogWritesEachDistinctFailureOnce) {
  rw::Log log;
  rw::render::gl::GlFailureLog failures(log);
  // The same failure comes in three times with a success in between each time. Every report still
  // returns its own status as the result, but only the first failure writes a line, so a success
  // does not make the log forget.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(failures.report(GlStatus::failure("render texture Mirror: too large")));
    EXPECT_TRUE(failures.report(GlStatus{}));
  }
  static_cast<void>(failures.report(GlStatus::failure("shadow depth: link: bad")));
  // One line for the repeated failure and one for the different one reported after the loop.
  ASSERT_EQ(log.lines().size(), 2U);
  EXPECT_EQ(log.lines()[0].level, rw::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, "Renderer: render texture Mirror: too large");
  EXPECT_EQ(log.lines()[1].text, "Renderer: shadow depth: link: bad");
}

TEST(GlStatusTest, IncompleteRenderTargetFailsWithItsStatusAndIsTriedAgain) {
  const GlApi api = fakeApi();
  rw::render::gl::RenderTarget target(api);
  fake.framebufferStatus = GL_FRAMEBUFFER_UNSUPPORTED;
  const GlStatus failed = target.ensure({64, 32}, 0, 24);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.reason(), "an image of 64 x 32 is incomplete (GL_FRAMEBUFFER_UNSUPPORTED)");
  // Nothing half-made is kept: the buffers are gone and the next call makes them again.
  EXPECT_EQ(fake.framebuffersDeleted, 1);
  // Id 0 shows that the target has let go of the deleted framebuffer and does not hand out a stale
  // id.
  EXPECT_EQ(target.framebuffer(), 0U);
  fake.framebufferStatus = GL_FRAMEBUFFER_COMPLETE;
  EXPECT_TRUE(target.ensure({64, 32}, 0, 24));
  // One framebuffer from the failed attempt and one from the retry at the same size: a failure
  // must not be remembered as done.
  EXPECT_EQ(fake.framebuffersMade, 2);
  EXPECT_NE(target.framebuffer(), 0U);
}

TEST(GlStatusTest, ShaderThatDoesNotCompileGivesTheCompilersMessage) {
  const GlApi api = fakeApi();
  rw::render::gl::ShaderProgram program(api);
  // Both shaders would fail to compile, so the reason also shows which one is reported: the vertex
  // shader.
  fake.compileStatus = GL_FALSE;
  const GlStatus built = program.build("void main() {}", "void main() {}", {});
  ASSERT_FALSE(built);
  // rfind with position 0 matches only at the start, so text after the compiler's message is
  // allowed.
  EXPECT_EQ(built.reason().rfind(std::string("vertex shader: ") + CompilerMessage, 0), 0U) << built.reason();
  EXPECT_FALSE(program.valid());
  // The shader object is released even though the build failed.
  EXPECT_EQ(fake.shadersDeleted, 1);
}

}  // namespace
}  // namespace ringway::testing
