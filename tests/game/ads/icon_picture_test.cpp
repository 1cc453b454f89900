/*
 * Checks the PNG decoder on its two routes: start() hands the bytes to a worker and has to be
 * waited for, while now() has its result ready on return. Either way the result holds a picture or
 * an error text. The size limit and the refusal of damaged or foreign data are tested on inputs
 * built in memory.
 */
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

// Returns done() itself rather than whether time ran out, so a decode that finishes at the last
// moment still counts. The 20 seconds keep a stuck worker from hanging the test.
bool waitFor(const PictureDecode& decode) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!decode.done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return decode.done();
}

TEST(PictureDecodeTest, AWorkerDecodesTheLargestAllowedPictureAndRefusesALargerOne) {
  const PictureDecode largest = PictureDecode::start(pngOf(2048, 2048));
  // One pixel past the limit in width and a single row high, so the refusal comes from the side
  // length and not from the amount of data.
  const PictureDecode tooWide = PictureDecode::start(pngOf(2049, 1));
  ASSERT_TRUE(waitFor(largest));
  ASSERT_TRUE(waitFor(tooWide));
  ASSERT_TRUE(largest.result().picture.has_value());
  EXPECT_EQ(largest.result().picture->width, 2048);
  EXPECT_EQ(largest.result().picture->rgba.size(), std::size_t{2048} * 2048 * 4);
  EXPECT_FALSE(tooWide.result().picture.has_value());
  EXPECT_NE(tooWide.result().error.find("2049x1 pixels"), std::string::npos) << tooWide.result().error;
}

/// Bytes of the kinds that once crashed the decoder: other formats it used to accept, and PNGs
/// whose header or data is damaged.
std::string pgm16(int width, int height) {
  std::string bytes = "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n65535\n";
  bytes.append(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2, '\x7f');
  return bytes;
}

TEST(PictureDecodeTest, AnythingButAWellFormedPngIsRefusedWithAReason) {
  const std::string png = pngOf(3, 2);
  std::string badCrc = png;
  // Offset 29 follows from the format: 8 signature bytes, 4 of length, 4 of type and 13 of header
  // data come first. XOR with a non-zero value is sure to change the byte.
  badCrc[29] = static_cast<char>(badCrc[29] ^ 0x55);  // the header chunk's checksum
  // The JPEG case passes its length, 10, because its bytes include a zero that would end a C
  // string early. Cutting 20 bytes off the PNG removes the 12-byte end chunk and the last 8 bytes
  // of the data chunk.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"16-bit PGM of 2 MB", pgm16(1024, 1024)},
      {"PNM with integers past int", "P6\n99999999999999999999 1\n255\n"},
      {"JPEG cut after its first marker", std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10)},
      {"PNG signature only", png.substr(0, 8)},
      {"PNG cut inside its data", png.substr(0, png.size() - 20)},
      {"PNG with a damaged header checksum", badCrc},
      {"PNG without its first 8 bytes", png.substr(8)},
  };
  for (const auto& c : cases) {
    const DecodedPicture decoded = PictureDecode::now(c.bytes).result();
    EXPECT_FALSE(decoded.picture.has_value()) << c.name;
    EXPECT_FALSE(decoded.error.empty()) << c.name;
  }
  const DecodedPicture good = PictureDecode::now(png).result();
  ASSERT_TRUE(good.picture.has_value()) << good.error;
  EXPECT_EQ(good.picture->width, 3);
  EXPECT_EQ(good.picture->rgba.size(), std::size_t{3} * 2 * 4);
  EXPECT_EQ(good.picture->rgba[0], 90);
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
