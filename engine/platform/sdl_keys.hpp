#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "engine/core/input.hpp"

namespace rw {

/// The game's key for a physical key (by position, so WASD stays WASD on any layout); nothing for
/// keys the game does not use.
[[nodiscard]] std::optional<Key> keyFromScancode(SDL_Scancode scancode);

}  // namespace rw
