/*
 * Builds zero-filled CPU images with a process-wide id, and keeps a table from name to weak
 * reference: add() sweeps out expired entries before storing, and find() turns an entry back into
 * an owning reference or null.
 */
#include "engine/render/pixel_image.hpp"

#include <algorithm>
#include <atomic>

namespace rw::render {
namespace {

constexpr int MaxSide = 4096;

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

// The size members are declared before pixels_, so the buffer is sized from the clamped values: 0
// by 2 becomes 1 by 2, 8 bytes.
PixelImage::PixelImage(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::clamp(width, 1, MaxSide)),
      height_(std::clamp(height, 1, MaxSide)),
      id_(nextId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4U, 0U) {}

bool PixelImageLibrary::add(const PixelImageRef& image) {
  if (image == nullptr || image->name().empty()) {
    return false;
  }
  purge();  // names are unique per image, so the gone ones would pile up
  images_[image->name()] = image;
  return true;
}

PixelImageRef PixelImageLibrary::find(std::string_view name) const {
  const auto it = images_.find(name);
  return it != images_.end() ? it->second.lock() : nullptr;
}

void PixelImageLibrary::purge() {
  std::erase_if(images_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace rw::render
