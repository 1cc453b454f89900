#pragma once

#include <optional>
#include <string>

namespace rw {
class Engine;
class SdlWindow;
}  // namespace rw

namespace ringway::window {

/// Gives `engine` the drawing of windowed and offscreen runs: the OpenGL renderer over `window`'s
/// context, the interface drawing with the game's font, and the interface laid out for the
/// window's size. The engine must already have its interface system, and the window must outlive
/// the engine (its renderer asks the window for its size every frame). The error text when the
/// window's context cannot draw.
[[nodiscard]] std::optional<std::string> attachScreen(rw::Engine& engine, rw::SdlWindow& window);

/// Keeps the interface's layout size equal to the window's drawable size (after a resize).
void followWindowSize(rw::Engine& engine, const rw::SdlWindow& window);

}  // namespace ringway::window
