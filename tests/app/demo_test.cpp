/*
 * Checks playDemo by its exit status and its two output streams. One test points it at a folder
 * with saved data and expects a refusal that changes nothing; the other plays one seed twice and
 * compares the hash lines that runHashLine cuts out of the output.
 */
#include "app/demo.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/data_folder.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

TEST(DemoTest, AFolderHoldingSavedProgressIsRefusedAndKeptWhole) {
  testing::TempDir dir;
  ASSERT_FALSE(DataFolder::prepare(dir.path()));
  EXPECT_FALSE(DataFolder::holdsSavedData(dir.path())) << "a marked empty folder holds nothing";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // playDemo looks at the folder.
  std::ofstream(dir.path() / "prefs.sqlite") << "a player's progress";

  DemoSettings settings;
  settings.dataFolder = dir.path();
  settings.levels = 1;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(playDemo(settings, out, err), 2);
  EXPECT_NE(err.str().find("holds saved progress"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("--demo-overwrite"), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty()) << "nothing was played";
  std::ifstream kept(dir.path() / "prefs.sqlite");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "a player's progress");
}

std::string runHashLine(const std::string& printed) {
  const std::size_t at = printed.rfind("run hash: ");
  // A last line without a newline still works: find gives npos, and substr stops at the end of the
  // text.
  return at == std::string::npos ? std::string() : printed.substr(at, printed.find('\n', at) - at);
}

TEST(DemoTest, TwoRunsOfTheSameSeedPrintTheSameRunHash) {
  // Each run plays in its own temporary folder, on its own wall-clock second.
  DemoSettings settings;
  settings.levels = 1;
  settings.seed = 3;
  std::ostringstream first;
  std::ostringstream second;
  std::ostringstream err;
  ASSERT_EQ(playDemo(settings, first, err), 0) << first.str() << err.str();
  // On another second of the wall clock, as any second run would be: stored dates must not see it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  ASSERT_EQ(playDemo(settings, second, err), 0) << second.str() << err.str();
  const std::string line = runHashLine(first.str());
  // Ten characters of label plus 16 of hash make 26. Without this check, two missing lines would
  // compare as equal empty strings.
  ASSERT_EQ(line.size(), std::string("run hash: ").size() + 16) << first.str();
  EXPECT_EQ(runHashLine(second.str()), line) << first.str() << second.str();
}

}  // namespace
}  // namespace ringway
