#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {
class Log;
}

namespace rw::ui {

/// What the interface needs of a sprite's pixels: its size and its opacity per pixel.
struct SpriteData {
  int width = 0;
  int height = 0;
  /// One byte per pixel, rows from the top.
  std::vector<std::uint8_t> alpha;
};

/// Reads sprite files (PNG) on first use and keeps them. A sprite name without an extension
/// means "<name>.png" in the sprite folder. A file that is missing or unreadable is logged once,
/// with its path, and reads as no data from then on: the game goes on without it.
class SpriteLibrary {
 public:
  SpriteLibrary(Log& log, std::filesystem::path folder);

  /// Where relative sprite names are looked up; forgets what was read before.
  void setFolder(std::filesystem::path folder);
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  /// The sprite's data, or null when it cannot be read (or the name is empty).
  [[nodiscard]] const SpriteData* find(std::string_view sprite);
  /// The opacity (0..1) at `uv` (0..1 from the bottom-left), or nothing when the sprite cannot be
  /// read.
  [[nodiscard]] std::optional<float> alphaAt(std::string_view sprite, glm::vec2 uv);
  /// The file a sprite name stands for.
  [[nodiscard]] std::filesystem::path pathOf(std::string_view sprite) const;

  /// Makes every simple image of `sprite` draw nine-sliced, keeping a border of `pixels` sprite
  /// pixels on each side (a frame of the skin). Images that set their own border keep it.
  void setSliceBorder(std::string sprite, float pixels);
  /// The border set for `sprite`, or 0.
  [[nodiscard]] float sliceBorderOf(std::string_view sprite) const;

 private:
  Log& log_;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<SpriteData>, std::less<>> sprites_;
  std::map<std::string, float, std::less<>> borders_;
};

}  // namespace rw::ui
