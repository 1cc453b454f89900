#include "app/demo.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/data_folder.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

TEST(DemoTest, AFolderHoldingSavedProgressIsRefusedAndKeptWhole) {
  testing::TempDir dir;
  ASSERT_FALSE(DataFolder::prepare(dir.path()));
  EXPECT_FALSE(DataFolder::holdsSavedData(dir.path())) << "a marked empty folder holds nothing";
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

}  // namespace
}  // namespace ringway
