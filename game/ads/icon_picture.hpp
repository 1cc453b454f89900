#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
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

/// Decodes a downloaded PNG from memory with a decoder made for untrusted input. Anything that
/// does not start with the PNG signature is refused unread; a picture larger than `maxSide`
/// pixels on a side is refused from its header before any pixel is decoded, so a small file
/// cannot claim gigabytes of memory. Every failure comes back as an error, never a crash.
[[nodiscard]] DecodedPicture decodePicture(std::string_view bytes, int maxSide = 2048);

/// A picture being decoded on a worker thread, so that a large icon never holds up a frame.
/// A routine can await it (`done()`); the worker owns a share of the state, so dropping the
/// request while the decode runs is safe and does not wait for it.
class PictureDecode {
 public:
  /// Starts decoding `bytes` on a worker thread.
  static PictureDecode start(std::string bytes, int maxSide = 2048);
  /// Decodes `bytes` at once; the request is done when it returns.
  static PictureDecode now(std::string_view bytes, int maxSide = 2048);

  [[nodiscard]] bool done() const { return state_->finished.load(std::memory_order_acquire); }
  /// The result; only once `done()` is true.
  [[nodiscard]] DecodedPicture& result() const { return state_->result; }

 private:
  struct State {
    std::atomic<bool> finished{false};
    DecodedPicture result;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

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
