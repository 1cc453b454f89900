// The decoder of downloaded icon pictures over arbitrary server bytes. Whatever arrives, it either
// refuses with a reason or hands back a picture within the size limit whose pixels fill it exactly.
//
// Each input is tried twice: as it came, and with every chunk checksum made right, so that
// mutations reach the chunk readers and the image decoder instead of stopping at the checksum.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/ads/icon_picture.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr int MaxSide = 2048;

std::uint32_t crc32(const unsigned char* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
      }
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t c = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < size; ++i) {
    c = table[(c ^ data[i]) & 0xFFU] ^ (c >> 8U);
  }
  return c ^ 0xFFFFFFFFU;
}

/// The same bytes with each whole chunk's checksum recomputed over its type and data.
std::string withChunkChecksums(std::string bytes) {
  std::size_t at = 8;
  while (at + 12 <= bytes.size()) {
    const auto* chunk = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const std::uint32_t length = (std::uint32_t{chunk[0]} << 24U) | (std::uint32_t{chunk[1]} << 16U) |
                                 (std::uint32_t{chunk[2]} << 8U) | std::uint32_t{chunk[3]};
    if (length > bytes.size() - at - 12) {
      break;
    }
    const std::uint32_t crc = crc32(chunk + 4, std::size_t{length} + 4);
    for (int i = 0; i < 4; ++i) {
      bytes[at + 8 + length + static_cast<std::size_t>(i)] =
          static_cast<char>((crc >> (24U - 8U * i)) & 0xFFU);
    }
    at += std::size_t{length} + 12;
  }
  return bytes;
}

void decodeAndCheck(std::string_view bytes) {
  const ringway::DecodedPicture decoded = ringway::decodePicture(bytes, MaxSide);
  if (!decoded.picture) {
    if (decoded.error.empty()) {
      std::fprintf(stderr, "a refused picture came without a reason\n");
      std::abort();
    }
    return;
  }
  const ringway::Picture& picture = *decoded.picture;
  if (picture.width <= 0 || picture.height <= 0 || picture.width > MaxSide || picture.height > MaxSide ||
      picture.rgba.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
    std::fprintf(stderr, "a decoded picture of %dx%d holds %zu bytes\n", picture.width, picture.height,
                 picture.rgba.size());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = ringway::fuzz::asText(data, size);
  decodeAndCheck(bytes);
  decodeAndCheck(withChunkChecksums(std::string(bytes)));
  return 0;
}
