#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rw::render {

/// An image made on the CPU (lettering, a badge) that materials sample under its name, like a
/// texture file. Data only: the renderer uploads it on first use and again whenever `version()`
/// has moved on, so a change costs one upload and an unchanged image none.
class PixelImage {
 public:
  /// Sizes are kept within 1..4096 pixels; the pixels start transparent black.
  PixelImage(std::string name, int width, int height);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Unique over the run; the renderer keys its GPU side by it.
  [[nodiscard]] std::uint64_t id() const { return id_; }
  /// Moves on with every `changed()`.
  [[nodiscard]] std::uint64_t version() const { return version_; }

  /// RGBA, 8 bits a channel, the top row first, `width() * 4` bytes a row.
  [[nodiscard]] std::span<std::uint8_t> pixels() { return pixels_; }
  [[nodiscard]] std::span<const std::uint8_t> pixels() const { return pixels_; }
  /// Says the pixels were drawn again (the renderer uploads them before the next drawing).
  void changed() { ++version_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::vector<std::uint8_t> pixels_;
};

using PixelImageRef = std::shared_ptr<PixelImage>;

/// The CPU images materials can name. It holds them weakly: an image lives as long as whoever made
/// it keeps it, and its name stops resolving once it is gone.
class PixelImageLibrary {
 public:
  /// Registers `image` under its name, replacing a former image of that name. Refused (false) for
  /// a null image or an empty name.
  bool add(const PixelImageRef& image);
  /// The live image named `name`, or null.
  [[nodiscard]] PixelImageRef find(std::string_view name) const;
  /// Forgets the names of images that are gone.
  void purge();

 private:
  std::map<std::string, std::weak_ptr<PixelImage>, std::less<>> images_;
};

}  // namespace rw::render
