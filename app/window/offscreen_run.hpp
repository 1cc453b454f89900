#pragma once

#include <ostream>

#include "app/window/run_options.hpp"

namespace ringway::window {

/// The headless demo's walk through the game (start, main menu, level selection, a level, back
/// to the menu) with every frame drawn through the offscreen window, at a fixed `options.fps`.
/// Prints the log as it goes and, at the end, how many frames were drawn and how long they took.
/// Returns the exit status.
int playOffscreen(rw::SdlWindow& window, const ScreenRunOptions& options, std::ostream& out);

}  // namespace ringway::window
