// The command line's options for runs that draw (the parser lives in app/cli).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/command_line.hpp"

namespace ringway {
namespace {

// Taking the vector by value lets each test write its arguments as a braced list. The views point
// at string literals, so they stay valid after the call.
CommandLineResult parseArgs(std::vector<std::string_view> arguments) {
  return parseCommandLine(arguments);
}

TEST(ScreenOptionsTest, SizeFullscreenAndOffscreenAreRead) {
  // One size is given as a separate argument and the other after an equals sign; both spellings
  // must give the same kind of number.
  const auto window = parseArgs({"--width", "1920", "--height=1080", "--fullscreen"});
  ASSERT_TRUE(window.options) << window.error;
  EXPECT_EQ(window.options->mode, RunMode::Play);
  EXPECT_EQ(window.options->width, 1920);
  EXPECT_EQ(window.options->height, 1080);
  EXPECT_TRUE(window.options->fullscreen);
  EXPECT_FALSE(window.options->offscreen);

  const auto shots =
      parseArgs({"--offscreen", "--scenario", "tour.scn", "--width", "640", "--height", "360"});
  ASSERT_TRUE(shots.options) << shots.error;
  EXPECT_EQ(shots.options->mode, RunMode::Scenario);
  EXPECT_TRUE(shots.options->offscreen);
  EXPECT_EQ(shots.options->width, 640);

  // With no size given, the defaults of 1280 by 720 apply to an offscreen run.
  const auto plain = parseArgs({"--offscreen"});
  ASSERT_TRUE(plain.options) << plain.error;
  EXPECT_EQ(plain.options->width, 1280);
  EXPECT_EQ(plain.options->height, 720);
}

TEST(ScreenOptionsTest, ContradictionsAndBadSizesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* reason;
  };
  // The sizes 15 and 16385 each lie one step outside the accepted range, so they pin both limits.
  // A value missing at the end of the line is reported as an empty one.
  const std::vector<Case> cases{
      {{"--offscreen", "--headless"}, "cannot be combined"},
      {{"--demo", "--offscreen"}, "cannot be combined"},
      {{"--offscreen", "--fullscreen"}, "needs a window"},
      {{"--headless", "--width", "800"}, "are for runs that draw"},
      {{"--scenario", "a.scn", "--fullscreen"}, "are for runs that draw"},
      {{"--width", "15"}, "from 16 to 16384"},
      {{"--height", "16385"}, "from 16 to 16384"},
      {{"--width", "wide"}, "got 'wide'"},
      {{"--height"}, "got ''"},
      {{"--offscreen=yes"}, "takes no value"},
      {{"--fullscreen=1"}, "takes no value"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseArgs(c.arguments);
    EXPECT_FALSE(parsed.options) << c.arguments.front();
    // Only a fragment of the message is matched, so the wording around it can change freely.
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace ringway
