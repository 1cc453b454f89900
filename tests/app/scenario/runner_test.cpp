/*
 * Plays small scenario texts through runScenarioFile without a window and checks the exit status
 * and what lands on the two output streams. The status is 0 when the run succeeds, 1 when a
 * condition or command fails during play, and 2 when the scenario cannot be run at all. Runs
 * within one test share a data folder, so preferences saved by one are there for the next unless
 * the script starts with `fresh`.
 */
#include "app/scenario/runner.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/data_folder.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::scenario {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own empty temporary
// folder.
class RunnerTest : public ::testing::Test {
 protected:
  struct Outcome {
    // -1 is none of the statuses the tests expect, so an unset result cannot pass for a real one.
    int status = -1;
    std::string out;
    std::string err;
  };

  Outcome run(const std::string& text) {
    const std::filesystem::path file = dir_.path() / "test.scn";
    // The unnamed stream is closed at the end of this statement, which flushes the text before the
    // runner opens the file.
    std::ofstream(file) << text;
    std::ostringstream out;
    std::ostringstream err;
    // The settings are the same for every run, which the repeatability test relies on. The data
    // folder is not created here; some tests check what is or is not in it.
    const int status = runScenarioFile(file, RunSettings{dir_.path() / "data", 60, 0}, out, err);
    return {status, out.str(), err.str()};
  }

  testing::TempDir dir_;
};

// A failed `expect` is counted and the run goes on. The fourth line reads TotalCoins before it is
// written and fails; the scene check, 5 against 5.0 and the title check pass, giving 3 passed and
// 1 failed.
TEST_F(RunnerTest, CountsExpectationsAndReportsFailuresWithTheLine) {
  const Outcome outcome =
      run("fresh\n"
          "launch MainMenu\n"
          "expect scene MainMenu\n"
          "expect prefs TotalCoins == 5\n"
          "prefs TotalCoins 5\n"
          "expect prefs TotalCoins == 5.0\n"
          "expect text Title contains \"Ringway\"\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.out.find("FAIL line 4: expect prefs TotalCoins == 5 \u2014 actual: absent (reads 0)\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("3 passed, 1 failed\n"), std::string::npos) << outcome.out;
}

// Unlike `expect`, a failed `until` ends the run. The third line would hold, since the scene is
// still MainMenu, so "0 passed" shows that it was not reached.
TEST_F(RunnerTest, AFailedUntilStopsTheRun) {
  const Outcome outcome =
      run("launch MainMenu\n"
          "until scene GamePlay within 0.5\n"
          "expect scene MainMenu\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(
      outcome.out.find("FAIL line 2: until scene GamePlay within 0.5 \u2014 actual: scene \"MainMenu\""),
      std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("0 passed, 1 failed"), std::string::npos) << outcome.out;
}

TEST_F(RunnerTest, FilesThatCannotRunExitWithTwoAndRunNothing) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"launch MainMenu\nfly away\n", "line 3:"},
      {"launch MainMenu\nscreenshot a.png\n", "line 3: 'screenshot' is not available in this build"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(std::string("prefs Marker 1\n") + c.text);
    EXPECT_EQ(outcome.status, 2) << c.text;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "data" / "prefs.sqlite")) << "nothing may run";
  }
}

// These scripts parse, so the fault shows only when the command is carried out: status 1 with the
// reason on the normal output, not status 2 with a message on the error stream. Arguments are
// counted from 1 in the messages.
TEST_F(RunnerTest, CommandsThatCannotBeCarriedOutFailTheRun) {
  const struct {
    const char* text;
    const char* actual;
  } cases[] = {
      {"expect scene MainMenu\n", "the game has not been launched"},
      {"launch Nowhere\n", "there is no scene named \"Nowhere\""},
      {"launch MainMenu\ncall Nobody.Anything\n", "no Nobody in the loaded scenes"},
      {"launch MainMenu\ncall ZOLTApplication.LoadLevel 3\n", "ZOLTApplication.LoadLevel argument 1 must be"},
      {"launch MainMenu\ncall FirstTimeSceneLoad.Fly\n", "FirstTimeSceneLoad has no operation Fly"},
      {"launch MainMenu\nclick Nowhere\n", "no object \"Nowhere\""},
      {"launch MainMenu\ndrive 1 0\n", "there is no player vehicle to drive"},
      {"launch MainMenu\nclock \"tomorrow\"\n", "is not a date-time"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(c.text);
    EXPECT_EQ(outcome.status, 1) << c.text;
    EXPECT_NE(outcome.out.find(c.actual), std::string::npos) << outcome.out;
  }
}

TEST_F(RunnerTest, PreferencesWrittenBeforeLaunchReachTheGameAndPersist) {
  const Outcome first =
      run("fresh\n"
          "prefs SelectedLevel 4\n"
          "prefs Speed 0.1\n"
          "prefs Name \"Ann\"\n"
          "prefs Sound true\n"
          "launch MainMenu\n"
          "expect prefs SelectedLevel == 4\n"
          "expect prefs Speed == 0.1\n"
          "expect prefs Name == \"Ann\"\n"
          "expect prefs Sound == 1\n");
  EXPECT_EQ(first.status, 0) << first.out;
  // There is no `fresh` here, so the values must come from what the first run saved to disk. The
  // dump also shows that the kinds survive: an int stays an int and a string stays a string.
  const Outcome second =
      run("launch MainMenu\n"
          "expect prefs SelectedLevel == 4\n"
          "expect has-prefs MainMenu\n"
          "dump prefs\n");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_NE(second.out.find("SelectedLevel int 4\n"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("Name string \"Ann\"\n"), std::string::npos) << second.out;
}

TEST_F(RunnerTest, FreshRefusesAFolderThatIsNotTheGames) {
  const std::filesystem::path folder = dir_.path() / "data";
  std::filesystem::create_directories(folder);
  // One file that does not belong to the game is enough for `fresh` to refuse the folder. It must
  // still exist afterwards, which shows that the refusal comes before any deletion.
  std::ofstream(folder / "precious.txt") << "keep me";
  const Outcome outcome = run("fresh\nlaunch MainMenu\n");
  EXPECT_EQ(outcome.status, 2) << "the file cannot be run on this folder, like a parse error";
  EXPECT_NE(outcome.out.find("not a Ringway data folder"), std::string::npos) << outcome.out;
  EXPECT_TRUE(std::filesystem::exists(folder / "precious.txt"));
}

// The same text is first found, then cleared, then expected to be gone. A met `until` counts as a
// pass like an `expect`, so the three `expect` lines and the `until` make 4.
TEST_F(RunnerTest, LogConditionsSeeOnlyLinesSinceTheLastClear) {
  const Outcome outcome =
      run("launch MainMenu\n"
          "expect log \"Loaded scene 'MainMenu'\"\n"
          "log-clear\n"
          "expect no-log \"Loaded scene 'MainMenu'\"\n"
          "call ZOLTApplication.LoadLevel \"LevelSelection\"\n"
          "until log \"Loaded scene 'LevelSelection'\" within 5\n"
          "expect not scene MainMenu\n");
  EXPECT_EQ(outcome.status, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("4 passed, 0 failed"), std::string::npos) << outcome.out;
}

TEST_F(RunnerTest, SameFileAndSeedGiveTheSameRun) {
  // The date clock is set: dates the game stores would otherwise follow the wall clock, and two
  // runs a second boundary apart would differ.
  const std::string script =
      "fresh\nclock \"2026-12-01 10:00:00\"\nlaunch\nwait 1.5\ndump objects\ndump prefs\nexpect scene "
      "MainMenu\n";
  const Outcome a = run(script);
  // Both runs use the same data folder, so the leading `fresh` is what gives the second the same
  // starting state as the first.
  const Outcome b = run(script);
  EXPECT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(a.out, b.out);
}

}  // namespace
}  // namespace ringway::scenario
