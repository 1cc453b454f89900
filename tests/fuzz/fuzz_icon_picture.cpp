// The decoder of downloaded icon pictures over arbitrary server bytes. Whatever arrives, it either
// refuses with a reason or hands back a picture within the size limit whose pixels fill it exactly.
#include <cstdio>
#include <cstdlib>

#include "game/ads/icon_picture.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int MaxSide = 2048;
  const ringway::DecodedPicture decoded = ringway::decodePicture(ringway::fuzz::asText(data, size), MaxSide);
  if (!decoded.picture) {
    if (decoded.error.empty()) {
      std::fprintf(stderr, "a refused picture came without a reason\n");
      std::abort();
    }
    return 0;
  }
  const ringway::Picture& picture = *decoded.picture;
  if (picture.width <= 0 || picture.height <= 0 || picture.width > MaxSide || picture.height > MaxSide ||
      picture.rgba.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
    std::fprintf(stderr, "a decoded picture of %dx%d holds %zu bytes\n", picture.width, picture.height,
                 picture.rgba.size());
    std::abort();
  }
  return 0;
}
