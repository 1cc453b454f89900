#pragma once

#include <ostream>

#include "app/window/run_options.hpp"

namespace ringway::window {

/// Plays the game in `window` until the player quits (the window's close button, or the game's
/// own exit): events in, one frame on the clock, the picture out. Returns the exit status.
int playWindowed(rw::SdlWindow& window, const ScreenRunOptions& options, std::ostream& out);

}  // namespace ringway::window
