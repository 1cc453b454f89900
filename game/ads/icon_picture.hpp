#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

/// A decoded picture: 8-bit RGBA rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// A decoded picture, or why there is none.
struct DecodedPicture {
  std::optional<Picture> picture;
  std::string error;
};

/// Decodes a PNG (or another format stb reads) from memory. A picture larger than
/// `maxSide` pixels on a side is refused before it is decoded, so a small file cannot claim
/// gigabytes of memory.
[[nodiscard]] DecodedPicture decodePicture(std::string_view bytes, int maxSide = 2048);

/// Decoded pictures by sprite name, for the renderer: what an icon advertisement shows.
class PictureStore {
 public:
  void put(const std::string& sprite, Picture picture) { pictures_[sprite] = std::move(picture); }
  void erase(const std::string& sprite) { pictures_.erase(sprite); }
  [[nodiscard]] const Picture* find(const std::string& sprite) const {
    const auto found = pictures_.find(sprite);
    return found != pictures_.end() ? &found->second : nullptr;
  }
  [[nodiscard]] std::size_t size() const { return pictures_.size(); }

 private:
  std::map<std::string, Picture> pictures_;
};

}  // namespace ringway
