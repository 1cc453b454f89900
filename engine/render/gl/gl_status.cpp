/*
 * Turns what OpenGL reports in codes into outcomes with a reason in words. The two checks ask the
 * context and spell its answer through glCodeName; callers may prefix the step they were in on the
 * way up, and the log takes the finished text. That text is also the key by which a repeated
 * failure is recognised.
 */
#include "engine/render/gl/gl_status.hpp"

#include "engine/core/log.hpp"

namespace rw::render::gl {

GlStatus GlStatus::failure(std::string reason) {
  GlStatus status;
  status.failed_ = true;
  status.reason_ = std::move(reason);
  return status;
}

// Prefixes nest outwards: a reason "link failed" passed within "interface" reads "interface: link
// failed". This object is left unchanged.
GlStatus GlStatus::within(std::string_view step) const {
  if (ok()) {
    return {};
  }
  return failure(std::string(step) + ": " + reason_);
}

std::string glCodeName(GLenum code) {
  switch (code) {
    case GL_NO_ERROR:
      return "GL_NO_ERROR";
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    case GL_FRAMEBUFFER_UNDEFINED:
      return "GL_FRAMEBUFFER_UNDEFINED";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
      return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
      return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER:
      return "GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER:
      return "GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER";
    case GL_FRAMEBUFFER_UNSUPPORTED:
      return "GL_FRAMEBUFFER_UNSUPPORTED";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
      return "GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE";
    default:
      return "OpenGL code " + std::to_string(code);
  }
}

GlStatus glCheck(const GlApi& api, std::string_view call) {
  std::string errors;
  // A context can hold several flags at once; a lost context keeps one set for ever, so the
  // loop is bounded.
  for (int i = 0; i < 8; ++i) {
    // Each read returns one flag and clears it, so flags left by earlier unchecked calls are also
    // put down to `call`.
    const GLenum code = api.GetError();
    if (code == GL_NO_ERROR) {
      break;
    }
    errors += (errors.empty() ? "" : ", ") + glCodeName(code);
  }
  if (errors.empty()) {
    return {};
  }
  return GlStatus::failure(std::string(call) + " failed with " + errors);
}

GlStatus framebufferComplete(const GlApi& api, std::string_view what) {
  const GLenum status = api.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    return {};
  }
  return GlStatus::failure(std::string(what) + " is incomplete (" + glCodeName(status) + ")");
}

const GlStatus& GlFailureLog::report(const GlStatus& status) {
  // The insert runs only for failures, and its `second` is true only for a text not seen before.
  // Reasons that differ in a single number count as distinct, and a failure that returns after a
  // recovery stays silent.
  if (!status.ok() && seen_.insert(status.reason()).second) {
    log_->error("Renderer: " + status.reason());
  }
  return status;
}

}  // namespace rw::render::gl
