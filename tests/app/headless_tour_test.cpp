#include "app/headless_tour.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/prefs/preference_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

TEST(HeadlessTourTest, TheOutputStartsWithWhatTheStoreLoggedBeforeTheEchoWasAttached) {
  testing::TempDir dir;
  // A saved game cut to nothing: the store says so while the session is being made.
  std::ofstream(dir.path() / rw::PreferenceStore::FileName).flush();
  std::ostringstream out;
  EXPECT_EQ(playHeadlessTour(dir.path(), 0, 60, out, {}), 0) << out.str();
  const std::string text = out.str();
  const auto warning = text.find("[warning] Preferences file");
  ASSERT_NE(warning, std::string::npos) << text;
  EXPECT_NE(text.find("is empty (0 bytes); starting with empty preferences", warning), std::string::npos);
  EXPECT_LT(warning, text.find("Headless session finished")) << text;
}

}  // namespace
}  // namespace ringway
