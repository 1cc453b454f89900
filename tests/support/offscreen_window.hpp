#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl_window.hpp"

namespace ringway::testing {

/// An offscreen window of `width` x `height` with an OpenGL context, through SDL's offscreen
/// driver; empty, with the reason in `error`, where none can be made (tests then skip).
[[nodiscard]] inline std::unique_ptr<rw::SdlWindow> openOffscreenWindow(int width, int height,
                                                                        std::string& error) {
  rw::WindowOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  return rw::SdlWindow::open(options, error);
}

}  // namespace ringway::testing
