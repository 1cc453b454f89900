#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace rw::render::gl {

/// Writes RGBA pixels (rows from the bottom, as OpenGL reads them) to `file` as PNG. The image goes
/// to a temporary file beside it that then replaces `file`, so a failed write never leaves half a
/// picture behind. Missing parent folders are made. The error text on failure.
[[nodiscard]] std::optional<std::string> writePng(const std::filesystem::path& file, int width, int height,
                                                  std::span<const std::uint8_t> bottomUpRgba);

}  // namespace rw::render::gl
