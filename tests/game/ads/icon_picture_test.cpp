#include "game/ads/icon_picture.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <thread>

namespace ringway::testing {
namespace {

std::string pngOf(int width, int height) {
  std::string bytes;
  const std::vector<unsigned char> pixels(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 90);
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
      },
      &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

bool waitFor(const PictureDecode& decode) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!decode.done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return decode.done();
}

TEST(PictureDecodeTest, AWorkerDecodesTheLargestAllowedPictureAndRefusesALargerOne) {
  const PictureDecode largest = PictureDecode::start(pngOf(2048, 2048));
  const PictureDecode tooWide = PictureDecode::start(pngOf(2049, 1));
  ASSERT_TRUE(waitFor(largest));
  ASSERT_TRUE(waitFor(tooWide));
  ASSERT_TRUE(largest.result().picture.has_value());
  EXPECT_EQ(largest.result().picture->width, 2048);
  EXPECT_EQ(largest.result().picture->rgba.size(), std::size_t{2048} * 2048 * 4);
  EXPECT_FALSE(tooWide.result().picture.has_value());
  EXPECT_NE(tooWide.result().error.find("2049x1 pixels"), std::string::npos) << tooWide.result().error;
}

TEST(PictureDecodeTest, ARequestDroppedMidDecodeLeavesTheWorkerToFinishAlone) {
  { const PictureDecode dropped = PictureDecode::start(pngOf(1024, 1024)); }
  // The worker still holds its share of the state; a second decode shows the process is fine.
  const PictureDecode next = PictureDecode::now(pngOf(2, 2));
  EXPECT_TRUE(next.done());
  ASSERT_TRUE(next.result().picture.has_value());
  EXPECT_EQ(next.result().picture->height, 2);
}

}  // namespace
}  // namespace ringway::testing
