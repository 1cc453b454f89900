#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/render/gl/gl_api.hpp"

namespace rw {
class Log;
}

namespace rw::render::gl {

/// What every step of the renderer that can fail gives back: fine, or failed with the reason in
/// words (the step, then what OpenGL said). The caller decides whether to fall back, give up or
/// report it; `[[nodiscard]]` keeps a failure from being dropped without a decision.
class [[nodiscard]] GlStatus {
 public:
  /// Fine.
  GlStatus() = default;
  [[nodiscard]] static GlStatus failure(std::string reason);

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  /// Empty when fine.
  [[nodiscard]] const std::string& reason() const { return reason_; }
  /// The same outcome with "`step`: " before the reason (a fine status stays fine).
  [[nodiscard]] GlStatus within(std::string_view step) const;

 private:
  bool failed_ = false;
  std::string reason_;
};

/// What a step that makes something gives back: the thing, or an empty one with the failure.
template <class T>
struct [[nodiscard]] GlMade {
  T made{};
  GlStatus status;
};

/// The name of an OpenGL error or framebuffer status code ("GL_OUT_OF_MEMORY"), or its number.
[[nodiscard]] std::string glCodeName(GLenum code);

/// Reads (and clears) OpenGL's error flags after `call`: a failure names the call and every error
/// flagged, so each error is reported by the first check after it and by no later one.
GlStatus glCheck(const GlApi& api, std::string_view call);

/// The framebuffer bound now is complete, or a failure naming `what` and its status.
GlStatus framebufferComplete(const GlApi& api, std::string_view what);

/// Writes each distinct failure to the log once: a step retried every frame (a program that does
/// not build, an image too large for the context) reports itself one time, not sixty a second.
class GlFailureLog {
 public:
  explicit GlFailureLog(Log& log) : log_(&log) {}
  /// Logs `status` as an error unless it is fine or was logged before; passes it on.
  const GlStatus& report(const GlStatus& status);

 private:
  Log* log_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace rw::render::gl
