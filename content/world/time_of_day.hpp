#pragma once

#include <string_view>

#include "engine/render/environment.hpp"

namespace ringway::content {

/// The light of a level, by the name its level data gives ("morning", "noon", "afternoon",
/// "evening", "overcast"); any other name is lit as noon.
[[nodiscard]] rw::render::Environment timeOfDay(std::string_view name);

/// Whether `name` is one of the names `timeOfDay` knows.
[[nodiscard]] bool knownTimeOfDay(std::string_view name);

}  // namespace ringway::content
