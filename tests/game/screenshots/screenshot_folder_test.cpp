/*
 * Checks that claiming a screenshot name yields a free file directly inside the folder, numbered
 * when the name is taken, and that names with path parts are refused with an error text.
 */
#include "game/screenshots/screenshot_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

TEST(ScreenshotFolderTest, ClaimsANewNumberedFileAndNeverOneOutsideTheFolder) {
  testing::TempDir dir;
  const ScreenshotFolder folder(dir.path() / "shots");
  const ScreenshotTarget first = folder.claim("photo.png");
  ASSERT_TRUE(first.file) << first.error;
  EXPECT_EQ(*first.file, dir.path() / "shots" / "photo.png");
  // The link's target does not exist, so a test that follows links would take photo-2.png for
  // free.
  std::filesystem::create_symlink(dir.path() / "elsewhere.png", dir.path() / "shots" / "photo-2.png");
  // Nothing has written photo.png since the first claim, so the claim itself must have taken the
  // name.
  const ScreenshotTarget third = folder.claim("photo.png");
  ASSERT_TRUE(third.file) << third.error;
  EXPECT_EQ(*third.file, dir.path() / "shots" / "photo-3.png") << "a link is a taken name, never followed";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "elsewhere.png"));

  for (const char* name : {"", ".", "..", "../up.png", "/tmp/abs.png", "sub/a.png", "a\\b.png"}) {
    const ScreenshotTarget refused = folder.claim(name);
    EXPECT_FALSE(refused.file) << name;
    EXPECT_FALSE(refused.error.empty()) << name;
  }
}

}  // namespace
}  // namespace ringway
