/*
 * Starts SDL's video and controller parts, makes a window with an OpenGL context, and takes all of
 * it down again in reverse. Opening goes in stages, each depending on the one before: driver,
 * context attributes, window, context, swap interval. The members record how far it got, so the
 * destructor can clean up a partly opened window as well as a complete one.
 */
#include "engine/platform/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace rw {
namespace {

/// Drivers that put nothing on a screen.
constexpr std::array<std::string_view, 3> InvisibleDrivers{"offscreen", "dummy", "evdev"};

}  // namespace

// Each early return destroys `made`, whose destructor undoes only the stages that were reached.
// `error` is written only on failure.
std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlWindow> made(new SdlWindow());
  made->offscreen_ = options.offscreen;
  if (options.offscreen) {
    // Override priority beats a driver chosen through the environment. The hint must be set before
    // video starts, since that is when SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("SDL cannot start its video: ") + SDL_GetError();
    return nullptr;
  }
  made->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  made->driver_ = driver != nullptr ? driver : "";
  if (!options.offscreen &&
      std::find(InvisibleDrivers.begin(), InvisibleDrivers.end(), made->driver_) != InvisibleDrivers.end()) {
    error = "SDL found no display, only its '" + made->driver_ + "' video driver";
    return nullptr;
  }
  // Attributes must be set before the window is made, because SDL uses them to choose its pixel
  // format. The reset clears values left by an earlier window.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // With a depth buffer of its own the window can take a scene drawn at full size straight away.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!options.offscreen) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
  }
  // Out-of-range sizes are adjusted, not refused: a width of 0 becomes 16.
  const int width = std::clamp(options.width, 16, 16384);
  const int height = std::clamp(options.height, 16, 16384);
  made->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
  if (made->window_ == nullptr) {
    error = std::string("the window cannot be made (") + SDL_GetError() + ")";
    return nullptr;
  }
  made->context_ = SDL_GL_CreateContext(made->window_);
  if (made->context_ == nullptr) {
    error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(made->window_, made->context_);
  // Reads back what the driver really gave, which may differ from the 24 bits asked for.
  if (SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &made->depthBits_) != 0) {
    made->depthBits_ = 0;
  }
  // The result is ignored: a driver that refuses vertical sync does not stop the window from
  // opening.
  made->setSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
  return made;
}

// The context goes before its window, and both before the video part they depend on.
SdlWindow::~SdlWindow() {
  if (context_ != nullptr) {
    SDL_GL_DeleteContext(context_);
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
  }
  // SDL counts subsystem starts, so quitting without a successful start could end one that other
  // code holds.
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
  if (offscreen_) {
    // Drops the override so that a later windowed run can get a visible driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
}

glm::ivec2 SdlWindow::drawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // At least 1 each way, so callers can divide by the size.
  return {std::max(width, 1), std::max(height, 1)};
}

glm::ivec2 SdlWindow::windowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void SdlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

bool SdlWindow::setSwapInterval(int interval) {
  return SDL_GL_SetSwapInterval(interval) == 0;
}

void SdlWindow::setFullscreen(bool fullscreen) {
  if (!offscreen_) {
    // Desktop full screen keeps the display's current mode; 0 returns to a window.
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

void* SdlWindow::procAddress(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

}  // namespace rw
