// The whole game drawn offscreen: a scenario walks the screens a player sees and saves a PNG of
// each through the `screenshot` command. The pictures stay under the build folder
// (tests/offscreen-screens) for people to look at.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/scenario/runner.hpp"
#include "app/window/screen_attachment.hpp"
#include "engine/platform/sdl_window.hpp"
#include "tests/app/window/drawn_scenario.hpp"
#include "tests/support/offscreen_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

// One picture of a tour. The name becomes the PNG's file name and labels the failure messages.
struct Stop {
  const char* name;
  /// Scenario lines that lead from the previous stop to this one.
  const char* steps;
};

/// The menus' screens, in the order a player meets them.
const std::vector<Stop>& menuTour() {
  // The stops are consecutive pieces of one scenario, so each starts in the state the last one
  // left. The daily reward button is waited for before it is clicked, since a click on an object
  // that is not there fails the run. The last two stops launch MainMenu again instead of clicking
  // their way back.
  static const std::vector<Stop> stops{
      {"start", "fresh\nprefs TotalCoins 5000\nlaunch\nframes 10\n"},
      {"main_menu",
       "until scene MainMenu within 5\n"
       "until active DailyRewardCloseButton within 2\nclick DailyRewardCloseButton\nframes 40\n"},
      {"garage", "click GarageButton\nframes 20\nexpect active GaragePanel\n"},
      {"paint_shop",
       "click GarageCustomizeButton\nframes 2\nclick OpenPaintButton\nframes 10\nexpect active "
       "PaintShopMenu\n"},
      {"company_profile",
       "launch MainMenu\nframes 5\nclick CompanyButton\nframes 5\nexpect active ProfilePage\n"},
      {"settings",
       "launch MainMenu\nframes 5\nclick SettingsButton\nframes 5\nexpect active SettingsDialog\n"},
  };
  return stops;
}

/// From the menu to a level driven to its end, then a level with a wet road that fails.
const std::vector<Stop>& levelTour() {
  // The loading picture is taken 40 frames after the load is requested, while the loading scene is
  // still up; the next stop waits for it to end. The autopilot drives until the coins reach 100,
  // where the pause picture interrupts the level. Finishing it must raise UnlockedLevelsCount from
  // 1 to 2. The failure screen is reached by calling GameFailed directly rather than by driving
  // badly.
  static const std::vector<Stop> stops{
      {"loading",
       "fresh\nlaunch MainMenu\nframes 2\ncall ZOLTApplication.LoadLevel \"LevelSelection\"\nframes 40\n"
       "expect scene ZOLTInGameLoadingAnimated\n"},
      {"level_selection", "until scene LevelSelection within 10\nframes 40\n"},
      {"level_in_play",
       "prefs TotalLevels 50\nprefs UnlockedLevelsCount 1\nlaunch GamePlay\nframes 2\nautopilot on\n"
       "until prefs TotalCoins == 100 within 60\nframes 5\n"},
      {"pause", "click PauseButton\nframes 3\nexpect active PauseScreen\n"},
      {"level_complete",
       "click ResumeButton\nframes 2\nuntil active GameCompleteScreen within 120\nframes 2\n"
       "expect prefs UnlockedLevelsCount == 2\n"},
      {"wet_level",
       "timescale 1\nprefs SelectedLevel 4\nprefs UnlockedLevelsCount 5\nlaunch GamePlay\nframes 2\n"
       "autopilot on\n"
       "until active ObjectivePanel within 20\nclick OkButton\nframes 120\nexpect active "
       "WetRoadReflection\n"},
      {"level_failed",
       "call GameTasksController.GameFailed\nuntil active GameFailScreen within 5\nframes 2\n"},
  };
  return stops;
}

// Three bytes per pixel, row after row without padding. A picture that could not be loaded leaves
// rgb empty.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<stbi_uc> rgb;
};

Image readPng(const std::filesystem::path& file) {
  Image image;
  int channels = 0;
  // The final 3 asks for RGB whatever the file holds. `channels` receives the file's own count,
  // which may differ, so it must not be used to work out the buffer size.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 3);
  if (pixels != nullptr) {
    // Widening the width first keeps the product out of int arithmetic; a 640 by 360 picture gives
    // 691200 bytes.
    image.rgb.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 3);
    // The pixels were copied above, and stb's buffer has to go back through its own free function.
    stbi_image_free(pixels);
  }
  return image;
}

std::size_t distinctColours(const Image& image) {
  std::set<std::uint32_t> colours;
  // Counting stops at 64, which is plenty for the blank check's limit of 8 and keeps the set
  // small. Writing the bound as i + 2 avoids unsigned wrap-around on an empty picture.
  for (std::size_t i = 0; i + 2 < image.rgb.size() && colours.size() < 64; i += 3) {
    colours.insert(static_cast<std::uint32_t>(image.rgb[i]) << 16 |
                   static_cast<std::uint32_t>(image.rgb[i + 1]) << 8 | image.rgb[i + 2]);
  }
  return colours.size();
}

// Returns the share of pixels that differ in any channel, from 0 to 1. Pictures of different
// sizes, or empty ones, count as wholly different, which also avoids dividing by zero.
double differingShare(const Image& a, const Image& b) {
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) {
    return 1.0;
  }
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    differing +=
        (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ? 1 : 0;
  }
  const std::size_t pixels = a.rgb.size() / 3;
  return static_cast<double>(differing) / static_cast<double>(pixels);
}

// Each test opens its own window and gets a new data folder, but the picture folder is shared and
// outlives the run.
class OffscreenScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = ringway::testing::openOffscreenWindow(640, 360, error);
    if (window_ == nullptr) {
      // A skip in SetUp also keeps the test body from running, so the tests can use window_
      // without checking it.
      GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    }
    // Opening an output stream does not create folders, and the scenario files are written here
    // too.
    std::filesystem::create_directories(shots_);
  }
  void TearDown() override { window_.reset(); }

  /// Plays `stops` with a screenshot after each, then checks every picture has something on it and
  /// differs from the others.
  void walk(const std::vector<Stop>& stops, const std::string& name) {
    std::ostringstream script;
    for (const Stop& stop : stops) {
      // Screenshots never replace a file: last run's picture goes first, or this one is numbered.
      std::filesystem::remove(picture(stop));
      // Only the file name goes into the script, because `screenshot` refuses a name with a folder
      // part; the folder is passed to the run separately.
      script << stop.steps << "screenshot \"" << picture(stop).filename().string() << "\"\n";
    }
    const DrawnRun run =
        runDrawnScenario(*window_, shots_ / (name + ".scn"), script.str(), data_.path() / name, shots_);
    // Status 0 also means that every `expect` and `until` in the steps held, so the pictures show
    // the intended screens.
    ASSERT_EQ(run.status, 0) << run.output;

    std::vector<Image> pictures;
    for (const Stop& stop : stops) {
      const Image image = readPng(picture(stop));
      ASSERT_EQ(image.width, 640) << stop.name;
      ASSERT_EQ(image.height, 360) << stop.name;
      EXPECT_GE(distinctColours(image), 8U) << stop.name << " is blank";
      pictures.push_back(image);
    }
    // Compares each pair once: six stops make 15 pairs. At 640 by 360 more than 2304 of the 230400
    // pixels must differ. The indices match `stops` because a picture that fails its size check
    // leaves the function first.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GT(differingShare(pictures[i], pictures[j]), 0.01)
            << stops[i].name << " and " << stops[j].name << " look the same";
      }
    }
  }
  [[nodiscard]] std::filesystem::path picture(const Stop& stop) const {
    return shots_ / (std::string(stop.name) + ".png");
  }

  std::unique_ptr<rw::SdlWindow> window_;
  TempDir data_;
  std::filesystem::path shots_ = std::filesystem::path(RINGWAY_TEST_BINARY_DIR) / "offscreen-screens";
};

TEST_F(OffscreenScreensTest, TheMenusGarageAndProfileAreDrawnEachDifferent) {
  {
    // The tour needs the menus' panels; a build whose main menu has none cannot walk it.
    GameSession probe(data_.path() / "probe", 0);
    // The probe plays in its own data folder, so it leaves nothing behind for the tour, and the
    // inner block destroys it before the tour starts.
    probe.launch("MainMenu");
    probe.frame(1.0F / 60.0F);
    if (probe.engine().findAny("MainMenuPanel") == nullptr) {
      GTEST_SKIP() << "this build's main menu has no MainMenuPanel yet; the tour needs the menus";
    }
  }
  walk(menuTour(), "menus");
}

TEST_F(OffscreenScreensTest, TheLoadingScreenSelectionAndALevelToItsEndAreDrawnEachDifferent) {
  walk(levelTour(), "level");
}

TEST_F(OffscreenScreensTest, AHeadlessRunStillRefusesScreenshots) {
  const std::filesystem::path file = shots_ / "headless.scn";
  std::ofstream(file) << "launch MainMenu\nscreenshot never.png\n";
  std::ostringstream out;
  std::ostringstream err;
  // With no attachScreen in the settings the command is unavailable, so the file is refused with
  // status 2, as for a parse error, before it plays.
  EXPECT_EQ(
      scenario::runScenarioFile(file, scenario::RunSettings{data_.path() / "headless", 60, 0, {}}, out, err),
      2);
  EXPECT_NE(err.str().find("'screenshot' is not available"), std::string::npos) << err.str();
  // Looks both beside the scenario file and in the data folder's own screenshot folder.
  EXPECT_FALSE(std::filesystem::exists(shots_ / "never.png"));
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "headless" / "screenshots" / "never.png"));
}

TEST_F(OffscreenScreensTest, ScreenshotsGoIntoTheFolderAndNeverReplaceAFile) {
  const std::filesystem::path folder = data_.path() / "shots";
  std::filesystem::create_directories(folder);
  // Plain text under a PNG name makes an overwrite easy to see: the line read back below would
  // change.
  std::ofstream(folder / "menu.png") << "an earlier picture";
  const DrawnRun run =
      runDrawnScenario(*window_, data_.path() / "numbered.scn",
                       "launch MainMenu\nframes 2\nscreenshot menu.png\nscreenshot menu.png\n",
                       data_.path() / "numbered", folder);
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream earlier(folder / "menu.png");
  std::string text;
  std::getline(earlier, text);
  EXPECT_EQ(text, "an earlier picture");
  // The name is already taken, so the two screenshots become menu-2.png and menu-3.png; numbering
  // starts at 2.
  EXPECT_EQ(readPng(folder / "menu-2.png").width, 640);
  EXPECT_EQ(readPng(folder / "menu-3.png").width, 640);

  // The default folder is the data folder's; a name with a folder part never gets that far.
  const DrawnRun escape = runDrawnScenario(*window_, data_.path() / "numbered.scn",
                                           "launch MainMenu\nscreenshot \"../escape.png\"\n",
                                           data_.path() / "numbered", std::nullopt);
  EXPECT_EQ(escape.status, 2);
  EXPECT_NE(escape.output.find("has a folder part"), std::string::npos) << escape.output;
  // From the default folder numbered/screenshots, "../escape.png" would land here.
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "numbered" / "escape.png"));
}

}  // namespace
}  // namespace ringway::testing
