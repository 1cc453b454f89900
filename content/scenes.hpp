#pragma once

namespace rw {
class Engine;
}

namespace ringway::content {

/// Registers every scene the game can load, and the game's static operations, with `engine`.
void registerGame(rw::Engine& engine);

}  // namespace ringway::content
