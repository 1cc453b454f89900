#pragma once

#include <filesystem>

namespace ringway::content {

/// The folder of the game's data files (levels, vehicles, sounds, images).
[[nodiscard]] std::filesystem::path assetFolder();

}  // namespace ringway::content
