#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace rw {

struct WindowOptions {
  /// Draw through SDL's offscreen video driver (EGL), with no display at all.
  bool offscreen = false;
  int width = 1280;
  int height = 720;
  /// Fills the desktop (windowed runs only).
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Ringway";
};

/// The SDL window and its OpenGL 3.3 core context, current on the thread that opened it. While
/// it lives, SDL's video and game controller parts are running.
class SdlWindow {
 public:
  /// The window, or null with `error` saying why (no display, no OpenGL 3.3, ...). A windowed
  /// request that SDL could only meet with a driver that shows nothing counts as "no display".
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// The size drawn to, in pixels (larger than the window's size on high-density screens).
  [[nodiscard]] glm::ivec2 drawableSize() const;
  [[nodiscard]] glm::ivec2 windowSize() const;
  void swap();
  /// 0 off, 1 every refresh; false when the driver refuses.
  bool setSwapInterval(int interval);
  void setFullscreen(bool fullscreen);
  [[nodiscard]] bool offscreen() const { return offscreen_; }
  /// Bits of the window's own depth buffer (0: it has none).
  [[nodiscard]] int depthBits() const { return depthBits_; }
  [[nodiscard]] const std::string& driver() const { return driver_; }
  [[nodiscard]] SDL_Window* handle() const { return window_; }

  /// OpenGL function lookup for the current context.
  static void* procAddress(const char* name);

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool videoStarted_ = false;
  int depthBits_ = 0;
  std::string driver_;
};

}  // namespace rw
