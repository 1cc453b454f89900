#include "game/ads/icon_picture.hpp"

#include <stb_image.h>

#include <climits>
#include <thread>
#include <utility>

namespace ringway {

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    return {std::nullopt, "the picture is empty"};
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    return {std::nullopt, std::string("not a picture: ") + stbi_failure_reason()};
  }
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
    return {std::nullopt, "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                              " pixels; at most " + std::to_string(maxSide) + " on a side are shown"};
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    return {std::nullopt, std::string("cannot decode the picture: ") + stbi_failure_reason()};
  }
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return {std::move(picture), {}};
}

PictureDecode PictureDecode::start(std::string bytes, int maxSide) {
  PictureDecode decode;
  // Detached: the thread keeps its own share of the state and ends on its own; nothing waits
  // for it when the icon is destroyed mid-decode.
  std::thread([state = decode.state_, bytes = std::move(bytes), maxSide] {
    state->result = decodePicture(bytes, maxSide);
    state->finished.store(true, std::memory_order_release);
  }).detach();
  return decode;
}

PictureDecode PictureDecode::now(std::string_view bytes, int maxSide) {
  PictureDecode decode;
  decode.state_->result = decodePicture(bytes, maxSide);
  decode.state_->finished.store(true, std::memory_order_release);
  return decode;
}

}  // namespace ringway
