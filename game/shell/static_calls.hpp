#pragma once

#include <string_view>

#include "engine/core/operation.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// Calls a class's static operation by name (`GameplayScreensHandler.LevelDidCompleted`,
/// `AdInitializer.ShowGameFaillScreenAdd`), as scene bindings do. A class that this build does
/// not register returns at once: the display points of a build without the ad framework are
/// simply empty. A registered operation that fails is logged.
bool callStatic(rw::Engine& engine, std::string_view type, std::string_view operation, rw::Args args = {});

}  // namespace ringway
