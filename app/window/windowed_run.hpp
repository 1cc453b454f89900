#pragma once

#include <optional>
#include <string>

#include "app/window/run_options.hpp"

namespace ringway::window {

/// Plays the game in `window` until the player quits (the window's close button, or the game's
/// own exit): events in, one frame on the clock, the picture out. Returns the exit status, or
/// nothing (with `problem` set) when the window's context cannot draw and nothing was played.
std::optional<int> playWindowed(rw::SdlWindow& window, const ScreenRunOptions& options, std::string& problem);

}  // namespace ringway::window
