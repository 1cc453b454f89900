/*
 * Writes an RGBA picture to a PNG under a free numbered name, either at once or on a worker
 * thread. The write checks the picture, makes the folder, picks the name, turns the rows over and
 * hands them to the PNG writer; a failed step fills the error text and ends it. Caller and worker
 * share one state object, whose finished flag is set last.
 */
#include "game/ads/icon_sprite_file.hpp"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/render/gl/png_writer.hpp"

namespace ringway {
namespace {

/// Enough numbers for every icon a long session shows; past them the oldest name is reused.
constexpr int MaxNumbers = 100000;

}  // namespace

std::optional<std::filesystem::path> writeIconSprite(const std::filesystem::path& folder,
                                                     const std::string& stem, const Picture& picture,
                                                     std::string& error) {
  // A negative width turns into a huge unsigned value here, which does no harm because the next
  // test refuses it before the product is used.
  const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
  if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() < rowBytes * picture.height) {
    error = "no picture to write";
    return std::nullopt;
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make " + folder.string() + ": " + made.message();
    return std::nullopt;
  }
  std::filesystem::path file;
  // Takes the first number without a file: with stem_0.png and stem_1.png present it stops at
  // stem_2.png. A probe that fails counts as taken.
  for (int number = 0; number < MaxNumbers; ++number) {
    file = folder / (stem + "_" + std::to_string(number) + ".png");
    std::error_code probe;
    if (!std::filesystem::exists(file, probe) && !probe) {
      break;
    }
  }
  // The writer takes rows from the bottom, as the renderer reads them.
  std::vector<std::uint8_t> bottomUp(picture.rgba.size());
  // With width 2 and height 3 a row is 8 bytes, so row 0 goes to offset 16 and row 2 to offset 0.
  for (int row = 0; row < picture.height; ++row) {
    const auto from =
        picture.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              bottomUp.begin() +
                  static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(picture.height - 1 - row)));
  }
  if (auto failed = rw::render::gl::writePng(file, picture.width, picture.height, bottomUp)) {
    error = *failed;
    return std::nullopt;
  }
  // Sprite names that are not absolute are looked up in the game's own art folder.
  std::error_code absolute;
  const std::filesystem::path whole = std::filesystem::absolute(file, absolute);
  return absolute ? file : whole;
}

IconSpriteWrite IconSpriteWrite::start(std::filesystem::path folder, std::string stem, Picture picture,
                                       bool onWorker) {
  IconSpriteWrite write;
  write.state_->picture = std::move(picture);
  auto run = [state = write.state_, folder = std::move(folder), stem = std::move(stem)] {
    state->file = writeIconSprite(folder, stem, state->picture, state->error);
    // The release store pairs with the acquire load in `done()`, so a reader that sees true also
    // sees the file and error written above.
    state->finished.store(true, std::memory_order_release);
  };
  if (onWorker) {
    std::thread(std::move(run)).detach();
  } else {
    run();
  }
  return write;
}

void removeIconSprite(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace ringway
