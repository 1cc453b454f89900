#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace ringway {

/// Plays the game without a window: opens at the start scene, then walks the scene flow the way
/// a player would (menu, level selection, a level, back to the menu) and prints the log as it goes.
/// Returns the process exit status.
int playHeadlessTour(const std::filesystem::path& dataFolder, std::uint64_t seed, int fps, std::ostream& out,
                     const std::string& adsServer = {});

}  // namespace ringway
