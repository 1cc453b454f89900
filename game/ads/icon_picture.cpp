#include "game/ads/icon_picture.hpp"

#include <spng.h>

#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace ringway {

namespace {

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// Ancillary chunks (text, colour profiles) are of no use to an icon; a server could send them by
/// the megabyte, so they are capped well below anything the picture itself could need.
constexpr std::size_t ChunkSizeLimit = std::size_t{16} * 1024 * 1024;
constexpr std::size_t ChunkCacheLimit = std::size_t{4} * 1024 * 1024;

struct SpngContextFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextFree>;

DecodedPicture refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
  }
  return value;
}

/// "WxH" as the first chunk states it, for the message when the decoder refuses the header.
std::string statedSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
    return "of unknown size";
  }
  return std::to_string(bigEndian(bytes, 16)) + "x" + std::to_string(bigEndian(bytes, 20)) + " pixels";
}

std::string spngReason(const char* what, int code) {
  return std::string(what) + ": " + spng_strerror(code);
}

}  // namespace

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
  if (bytes.empty()) {
    return refused("the picture is empty");
  }
  // Only PNG is taken from outside, and the signature is checked before any decoder sees a byte.
  if (bytes.size() < PngSignature.size() ||
      std::memcmp(bytes.data(), PngSignature.data(), PngSignature.size()) != 0) {
    return refused("not a picture: only PNG is shown, and this does not start like one");
  }
  const SpngContext context(spng_ctx_new(0));
  if (!context) {
    return refused("cannot start the PNG decoder");
  }
  spng_ctx* png = context.get();
  const auto side = static_cast<std::uint32_t>(maxSide > 0 ? maxSide : 1);
  spng_set_image_limits(png, side, side);
  spng_set_chunk_limits(png, ChunkSizeLimit, ChunkCacheLimit);
  if (const int code = spng_set_png_buffer(png, bytes.data(), bytes.size()); code != 0) {
    return refused(spngReason("cannot read the picture", code));
  }
  spng_ihdr header{};
  if (const int code = spng_get_ihdr(png, &header); code != 0) {
    // The header is read and checked against the limits here, before any pixel is decoded.
    if (code == SPNG_EWIDTH || code == SPNG_EHEIGHT || code == SPNG_EUSER_WIDTH ||
        code == SPNG_EUSER_HEIGHT) {
      return refused("the picture is " + statedSize(bytes) + "; at most " + std::to_string(maxSide) +
                     " on a side are shown");
    }
    return refused(spngReason("not a valid PNG header", code));
  }
  if (header.width == 0 || header.height == 0 || header.width > side || header.height > side) {
    return refused("the picture is " + std::to_string(header.width) + "x" + std::to_string(header.height) +
                   " pixels; at most " + std::to_string(maxSide) + " on a side are shown");
  }
  std::size_t size = 0;
  if (const int code = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size); code != 0) {
    return refused(spngReason("cannot size the picture", code));
  }
  const std::size_t expected = std::size_t{header.width} * std::size_t{header.height} * 4;
  if (size != expected) {
    return refused("the picture's decoded size does not match its header");
  }
  Picture picture;
  picture.width = static_cast<int>(header.width);
  picture.height = static_cast<int>(header.height);
  picture.rgba.resize(size);
  if (const int code = spng_decode_image(png, picture.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
      code != 0) {
    return refused(spngReason("cannot decode the picture", code));
  }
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
