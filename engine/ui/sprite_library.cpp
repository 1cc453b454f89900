/*
 * Decodes sprite files to one opacity byte per pixel and answers opacity lookups from them.
 * `alphaAt` goes through `find`, which on a miss resolves the path, decodes the file and stores
 * the outcome, failures included. Slice borders sit in a separate map, so setting one neither
 * needs nor loads the file.
 */
#include "engine/ui/sprite_library.hpp"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"

namespace rw::ui {

namespace {

std::unique_ptr<SpriteData> readPng(const std::filesystem::path& file, std::string& why) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for four channels whatever the file holds, so alpha is at byte 3 of each
  // pixel.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    why = reason != nullptr ? reason : "unreadable";
    return nullptr;
  }
  auto data = std::make_unique<SpriteData>();
  data->width = width;
  data->height = height;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  data->alpha.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    data->alpha[i] = pixels[i * 4 + 3];
  }
  stbi_image_free(pixels);
  return data;
}

}  // namespace

SpriteLibrary::SpriteLibrary(Log& log, std::filesystem::path folder)
    : log_(log), folder_(std::move(folder)) {}

void SpriteLibrary::setFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // Destroys the cached data, so pointers handed out by `find` must not be used after this. Slice
  // borders stay.
  sprites_.clear();
}

std::filesystem::path SpriteLibrary::pathOf(std::string_view sprite) const {
  std::filesystem::path file(sprite);
  if (!file.has_extension()) {
    file += ".png";
  }
  return (file.is_absolute() ? file : folder_ / file).lexically_normal();
}

const SpriteData* SpriteLibrary::find(std::string_view sprite) {
  if (sprite.empty()) {
    return nullptr;
  }
  // Keyed by the name as given: "a" and "a.png" are separate entries, even though they resolve to
  // the same file.
  if (auto it = sprites_.find(sprite); it != sprites_.end()) {
    return it->second.get();
  }
  const std::filesystem::path file = pathOf(sprite);
  std::string why;
  std::unique_ptr<SpriteData> data = readPng(file, why);
  if (data == nullptr) {
    log_.error("Sprite '" + file.string() + "' could not be loaded (" + why +
               "); the game goes on without it");
  }
  const SpriteData* found = data.get();
  // A null entry is stored as well, which keeps a failed file from being read and logged again.
  sprites_.emplace(std::string(sprite), std::move(data));
  return found;
}

std::optional<float> SpriteLibrary::alphaAt(std::string_view sprite, glm::vec2 uv) {
  const SpriteData* data = find(sprite);
  if (data == nullptr || data->width <= 0 || data->height <= 0) {
    return std::nullopt;
  }
  const auto pick = [](float share, int size) {
    const float clamped = std::isfinite(share) ? std::clamp(share, 0.0F, 1.0F) : 0.0F;
    // A share of 1 would land one past the end: with size 4, 0.5 picks 2, while 1.0 gives 4 and is
    // held to 3.
    return std::min(static_cast<int>(clamped * static_cast<float>(size)), size - 1);
  };
  const int x = pick(uv.x, data->width);
  const int row = data->height - 1 - pick(uv.y, data->height);  // stored from the top
  return static_cast<float>(
             data->alpha[static_cast<std::size_t>(row) * static_cast<std::size_t>(data->width) +
                         static_cast<std::size_t>(x)]) /
         255.0F;
}

void SpriteLibrary::setSliceBorder(std::string sprite, float pixels) {
  // Negative and NaN borders both fail the comparison and become 0.
  borders_[std::move(sprite)] = pixels > 0.0F ? pixels : 0.0F;
}

float SpriteLibrary::sliceBorderOf(std::string_view sprite) const {
  const auto it = borders_.find(sprite);
  return it != borders_.end() ? it->second : 0.0F;
}

}  // namespace rw::ui
