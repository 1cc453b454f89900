#pragma once

#include <string_view>

#include "engine/core/operation.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// Calls a class's static operation by name (`GameplayScreensHandler.LevelDidCompleted`,
/// `AdInitializer.ShowGameFaillScreenAdd`), as scene bindings do. A class or operation that this
/// build does not register returns false with a warning naming it (the display points of a build
/// without the ad framework are empty, and a misspelt name leaves a trace). A registered
/// operation that fails is logged as an error.
bool callStatic(rw::Engine& engine, std::string_view type, std::string_view operation, rw::Args args = {});

}  // namespace ringway
