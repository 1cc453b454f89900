// A number plate typed in the garage, drawn offscreen on the vehicle in play: the letters must be
// on the plate the chase camera sees, and an empty plate must show a plain plate.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl_window.hpp"
#include "tests/app/window/drawn_scenario.hpp"
#include "tests/support/offscreen_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

/// Where the plate is in a picture and what is on it.
struct PlateSeen {
  /// Pixels of the yellow plate style in the lower middle of the picture.
  int platePixels = 0;
  /// Dark pixels inside the plate's bounds: the letters.
  int inkPixels = 0;
};

PlateSeen lookAtPlate(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(file.string().c_str(), &width, &height, &channels, 3), stbi_image_free);
  PlateSeen seen;
  if (pixels == nullptr) {
    return seen;
  }
  const auto at = [&](int x, int y) { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3; };
  // The chase camera keeps the vehicle in the lower middle of the screen.
  int left = width;
  int right = -1;
  int top = height;
  int bottom = -1;
  for (int y = height / 2; y < height; ++y) {
    for (int x = width / 3; x < width * 2 / 3; ++x) {
      const stbi_uc* p = at(x, y);
      if (p[0] > 170 && p[1] > 120 && p[2] < 90) {
        ++seen.platePixels;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // Inside the plate, leaving out its frame.
  for (int y = top + 2; y < bottom - 1; ++y) {
    for (int x = left + 2; x < right - 1; ++x) {
      const stbi_uc* p = at(x, y);
      seen.inkPixels += p[0] < 110 && p[1] < 110 && p[2] < 110 ? 1 : 0;
    }
  }
  return seen;
}

class PlateInPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = ringway::testing::openOffscreenWindow(Width, Height, error);
    if (window_ == nullptr) {
      GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    }
    std::filesystem::create_directories(shots_);
  }
  void TearDown() override { window_.reset(); }

  /// Types `plate` in the garage, buys and selects the yellow plate style, drives into the first
  /// level and takes a picture named `picture` there.
  void playWithPlate(const std::string& plate, const std::string& picture) {
    std::filesystem::remove(shots_ / picture);
    std::ostringstream script;
    script << "fresh\nprefs TotalCoins 5000\nlaunch MainMenu\n"
              "until active DailyRewardCloseButton within 2\nclick DailyRewardCloseButton\nframes 1\n"
              "click GarageButton\nframes 1\nclick GarageCustomizeButton\nframes 1\n"
              "click OpenPlateButton\nframes 1\n"
           << "type NumberPlateField \"" << plate << "\"\nframes 1\n"
           << "click \"PlateStyle Rear Yellow\"\nframes 1\nclick PlateBuyButton\nframes 1\n"
              "click PlateSelectButton\nframes 1\nexpect prefs PlateStyle0 == 1\n"
              "launch GamePlay\nuntil scene GamePlay within 10\nframes 5\n"
           << "screenshot \"" << picture << "\"\n";
    const DrawnRun run = runDrawnScenario(*window_, data_.path() / (picture + ".scn"), script.str(),
                                          data_.path() / picture, shots_);
    ASSERT_EQ(run.status, 0) << run.output;
  }

  std::unique_ptr<rw::SdlWindow> window_;
  TempDir data_;
  std::filesystem::path shots_ = std::filesystem::path(RINGWAY_TEST_BINARY_DIR) / "offscreen-screens";
};

TEST_F(PlateInPlayTest, ATypedPlateIsLetteredOnTheVehicleInPlayAndAnEmptyOneIsPlain) {
  playWithPlate("RW 2026", "plate_in_play.png");
  const PlateSeen lettered = lookAtPlate(shots_ / "plate_in_play.png");
  playWithPlate("", "plate_empty_in_play.png");
  const PlateSeen plain = lookAtPlate(shots_ / "plate_empty_in_play.png");

  EXPECT_GT(lettered.platePixels, 150) << "the plate in its style's colour faces the chase camera";
  EXPECT_GT(lettered.inkPixels, 40) << "letters on the plate";
  EXPECT_GT(plain.platePixels, lettered.platePixels) << "no letters cover an empty plate";
  EXPECT_LT(plain.inkPixels, lettered.inkPixels / 4) << "an empty plate is plain";
}

}  // namespace
}  // namespace ringway::testing
