#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/icon_picture.hpp"

namespace ringway {

/// The interface draws and hit-tests sprites from files, so a downloaded icon is written, as PNG,
/// to a file of its own in `folder` (the data folder's "icon_ads"): `stem` + "_" + a number that
/// no file there has yet, so a picture the renderer has already cached is never replaced under
/// it. Returns the file, or nothing with `error` set.
[[nodiscard]] std::optional<std::filesystem::path> writeIconSprite(const std::filesystem::path& folder,
                                                                   const std::string& stem,
                                                                   const Picture& picture,
                                                                   std::string& error);

/// A picture being written for the interface, on a worker thread when asked: encoding a large
/// icon takes far longer than a frame. A routine can await it (`done()`); the worker owns a share
/// of the state, so dropping the request mid-write is safe (the small file it then finishes stays
/// in the icon folder; names are never reused while a file holds them).
class IconSpriteWrite {
 public:
  static IconSpriteWrite start(std::filesystem::path folder, std::string stem, Picture picture,
                               bool onWorker);

  [[nodiscard]] bool done() const { return state_->finished.load(std::memory_order_acquire); }
  /// Only once `done()`: the picture back, and the file or why there is none.
  [[nodiscard]] Picture& picture() const { return state_->picture; }
  [[nodiscard]] const std::optional<std::filesystem::path>& file() const { return state_->file; }
  [[nodiscard]] const std::string& error() const { return state_->error; }

 private:
  struct State {
    std::atomic<bool> finished{false};
    Picture picture;
    std::optional<std::filesystem::path> file;
    std::string error;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Removes a file `writeIconSprite` made; a file already gone is fine.
void removeIconSprite(const std::filesystem::path& file);

}  // namespace ringway
