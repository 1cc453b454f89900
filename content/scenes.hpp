#pragma once

#include <string_view>

namespace rw {
class Engine;
}

namespace ringway::content {

/// Registers every scene the game can load, and the game's static operations, with `engine`.
void registerGame(rw::Engine& engine);

/// Makes the developer start's loading screen (`scenes::StartSceneLoading`) load `scene`: a
/// name of `scenes::Startable`, checked by the caller.
void startThroughLoading(rw::Engine& engine, std::string_view scene);

}  // namespace ringway::content
