#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rw::ui {

/// Looks at a font file before the font rasteriser sees it: ImGui's rasteriser asserts (and so
/// aborts the game) on a file it cannot parse, so a damaged or truncated file must be turned away
/// here. Checks that the file can be read, starts with a TrueType or OpenType signature, and has a
/// table directory whose entries lie inside the file, among them the tables a rasteriser needs
/// (cmap, head, hhea, hmtx, loca/glyf or CFF).
///
/// Returns nothing for a file that passes, or what is wrong with it (without the path).
[[nodiscard]] std::optional<std::string> fontFileProblem(const std::filesystem::path& file);

}  // namespace rw::ui
