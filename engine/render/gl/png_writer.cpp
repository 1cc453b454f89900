/*
 * Checks the size, makes the folder, turns the rows over into a copy, encodes that under a
 * temporary name and renames it into place, returning an error text from the first of these steps
 * that fails.
 */
#include "engine/render/gl/png_writer.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <vector>

namespace rw::render::gl {

std::optional<std::string> writePng(const std::filesystem::path& file, int width, int height,
                                    std::span<const std::uint8_t> bottomUpRgba) {
  // The product is taken in size_t, since 50000 x 50000 x 4 is beyond an int. Bytes after the last
  // row are ignored.
  if (width <= 0 || height <= 0 ||
      bottomUpRgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return "no image to write to " + file.string();
  }
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
    }
  }
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  // PNG stores the top row first.
  std::vector<std::uint8_t> topDown(rowBytes * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    const auto from =
        bottomUpRgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
    std::copy(
        from, from + static_cast<std::ptrdiff_t>(rowBytes),
        topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(height - 1 - row)));
  }
  std::filesystem::path partial = file;
  // The suffix is added after the extension, so shot.png goes through shot.png.partial in the same
  // folder.
  partial += ".partial";
  if (stbi_write_png(partial.string().c_str(), width, height, 4, topDown.data(),
                     static_cast<int>(rowBytes)) == 0) {
    std::filesystem::remove(partial, error);
    return "cannot write " + file.string();
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    // The text is taken first because the remove below writes its own result into the same error.
    const std::string reason = error.message();
    std::filesystem::remove(partial, error);
    return "cannot replace " + file.string() + ": " + reason;
  }
  return std::nullopt;
}

}  // namespace rw::render::gl
