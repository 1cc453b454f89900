#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ringway {

/// Reads the data files the game cannot play without (the task levels and the vehicles) from
/// the asset folder, before any run starts. A damaged or missing one is a broken installation:
/// the reason, naming the file, so that the game stops with it instead of playing a level with
/// no rings. Sounds are not among them: a missing clip is logged and the game plays on silent.
[[nodiscard]] std::optional<std::string> checkShippedData(const std::filesystem::path& assets);

}  // namespace ringway
