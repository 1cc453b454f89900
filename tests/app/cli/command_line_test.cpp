/*
 * Pins down how the command line is parsed: both ways of giving an option its value, the defaults,
 * the wording of errors, and that the help text and README keep up with the option list. The
 * parsing tests go through parseArgs and look at a result that holds either options or an error
 * message. Changing an option's name, range or message means changing the matching expectation
 * here.
 */
#include "app/cli/command_line.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ringway {
namespace {

// Lets a test write its arguments as a braced list. The list starts at the first option, without
// the program name.
CommandLineResult parseArgs(std::vector<std::string_view> arguments) {
  return parseCommandLine(arguments);
}

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
  const auto spaced =
      parseArgs({"--scenario", "a.scn", "--data-dir", "/tmp/d", "--fps", "30", "--seed", "7"});
  ASSERT_TRUE(spaced.options) << spaced.error;
  // No separate mode switch is given: naming a scenario file is enough to select this mode.
  EXPECT_EQ(spaced.options->mode, RunMode::Scenario);
  EXPECT_EQ(spaced.options->scenarioFile, "a.scn");
  EXPECT_EQ(spaced.options->dataFolder, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(spaced.options->fps, 30);
  EXPECT_EQ(spaced.options->seed, 7U);

  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so parsing through a signed or
  // floating type would fail here.
  const auto joined = parseArgs({"--headless", "--fps=120", "--seed=18446744073709551615"});
  ASSERT_TRUE(joined.options) << joined.error;
  EXPECT_EQ(joined.options->mode, RunMode::Headless);
  EXPECT_EQ(joined.options->fps, 120);
  EXPECT_EQ(joined.options->seed, 18446744073709551615ULL);

  EXPECT_EQ(parseArgs({"--ads-server", "http://127.0.0.1:9000/"}).options->adsServer,
            "http://127.0.0.1:9000/");
  // The scheme is matched without regard to case, and the address is kept as typed.
  EXPECT_EQ(parseArgs({"--ads-server=HTTPS://ads.example.com"}).options->adsServer,
            "HTTPS://ads.example.com");
  EXPECT_EQ(parseArgs({}).options->adsServer, "") << "absent: the shipped address";

  // The overwrite flag is accepted here because --demo is present; on its own it is an error, as
  // the table of bad arguments shows.
  const auto demo = parseArgs({"--demo", "--demo-overwrite", "--screenshot-dir=shots"});
  ASSERT_TRUE(demo.options) << demo.error;
  EXPECT_TRUE(demo.options->demoOverwrite);
  EXPECT_EQ(demo.options->screenshotFolder, std::filesystem::path("shots"));

  EXPECT_EQ(parseArgs({"--start-scene", "LevelSelection"}).options->startScene, "LevelSelection");
  EXPECT_EQ(parseArgs({"--start-scene=GamePlay"}).options->startScene, "GamePlay");
}

TEST(CommandLineTest, DefaultsToPlayAtSixtyFrames) {
  const auto none = parseArgs({});
  ASSERT_TRUE(none.options);
  EXPECT_EQ(none.options->mode, RunMode::Play);
  EXPECT_EQ(none.options->fps, 60);
  // Folder and seed stay unset instead of taking a default value, so the caller can tell that none
  // was given.
  EXPECT_FALSE(none.options->dataFolder);
  EXPECT_FALSE(none.options->seed);
  // Help wins over the unknown option after it, though "--bogus" alone is refused.
  EXPECT_EQ(parseArgs({"--help", "--bogus"}).options->mode, RunMode::Help);
  EXPECT_EQ(parseArgs({"--version"}).options->mode, RunMode::Version);
}

TEST(CommandLineTest, BadArgumentsGiveOneLineErrors) {
  // Each row pairs arguments with a fragment that must occur somewhere in the message, so the
  // shorter ones pin just the echoed value. Numbers sit right outside the limits: 0 and 1001 for a
  // range of 1 to 1000, and 2^64 for the seed.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"play"}, "unknown option 'play' (see --help)"},
      {{"--fps"}, "--fps needs a whole number from 1 to 1000, got ''"},
      {{"--fps", "0"}, "--fps needs a whole number from 1 to 1000, got '0'"},
      {{"--fps", "1001"}, "got '1001'"},
      {{"--fps", "30x"}, "got '30x'"},
      {{"--fps=-5"}, "got '-5'"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
      {{"--seed", "18446744073709551616"}, "got '18446744073709551616'"},
      {{"--scenario"}, "--scenario needs a file name"},
      {{"--scenario="}, "--scenario needs a file name"},
      {{"--data-dir"}, "--data-dir needs a folder name"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--ads-server"}, "--ads-server needs an http:// or https:// address, got ''"},
      {{"--ads-server", "file:///etc/passwd"}, "got 'file:///etc/passwd'"},
      {{"--ads-server", "ftp://127.0.0.1/"}, "got 'ftp://127.0.0.1/'"},
      {{"--ads-server", "127.0.0.1:9000"}, "got '127.0.0.1:9000'"},
      {{"--ads-server=http://"}, "got 'http://'"},
      {{"--demo-overwrite"}, "--demo-overwrite goes with --demo"},
      {{"--screenshot-dir"}, "--screenshot-dir needs a folder name"},
      {{"--start-scene", "Garage"}, "--start-scene needs one of ZOLTStart, MainMenu, LevelSelection"},
      {{"--start-scene", "mainmenu"}, "got 'mainmenu'"},
      {{"--start-scene", "ZOLTInGameLoadingAnimated"}, "got 'ZOLTInGameLoadingAnimated'"},
      {{"--start-scene=../../etc/passwd"}, "got '../../etc/passwd'"},
      {{"--start-scene", "MainMenu", "--headless"}, "--start-scene is for the windowed game"},
      {{"--start-scene", "MainMenu", "--offscreen"}, "--start-scene is for the windowed game"},
  };
  for (const auto& c : cases) {
    const auto result = parseArgs(c.arguments);
    // A failed parse must hold no options at all. The first argument labels the failure, so a row
    // needs at least one.
    EXPECT_FALSE(result.options) << c.arguments.front();
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

/// Whether `text` holds `name` as a whole option (not the start of a longer one, as
/// --demo is of --demo-overwrite).
bool mentions(const std::string& text, std::string_view name) {
  // Goes on past a rejected hit: in "--demo-overwrite --demo" the first match is followed by '-',
  // and the second, at the end of the text, counts. In "--fps=120" the '=' ends the name, so that
  // counts as well.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if (after == text.size() ||
        (text[after] != '-' && std::isalpha(static_cast<unsigned char>(text[after])) == 0)) {
      return true;
    }
  }
  return false;
}

TEST(CommandLineTest, TheUsageTextAndTheReadmeListEveryOption) {
  std::ifstream readmeFile(std::filesystem::path(RINGWAY_SOURCE_DIR) / "README.md");
  // A README that cannot be opened reads as empty text, and the search for the heading then stops
  // the test.
  const std::string readme{std::istreambuf_iterator<char>(readmeFile), std::istreambuf_iterator<char>()};
  const std::size_t running = readme.find("## Running");
  ASSERT_NE(running, std::string::npos);
  // Cuts from the heading to the next one of the same level. If there is none, find returns npos,
  // the length stays huge and substr stops at the end of the text.
  const std::string block = readme.substr(running, readme.find("\n## ", running + 1) - running);
  const std::string usage = usageText();
  const std::vector<std::string_view> names = optionNames();
  // Without a lower bound, an empty list would let the loop below pass having checked nothing.
  ASSERT_GE(names.size(), 15U);
  for (const std::string_view name : names) {
    // EXPECT rather than ASSERT, so one run names each option that is missing.
    EXPECT_TRUE(mentions(usage, name)) << name << " is missing from --help";
    EXPECT_TRUE(mentions(block, name)) << name << " is missing from the README's Running block";
  }
}

}  // namespace
}  // namespace ringway
