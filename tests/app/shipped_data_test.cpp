/*
 * Checks that checkShippedData accepts the asset folder in the source tree and rejects damaged
 * level data. It returns nothing when all is well, or a message with the path of the bad file and
 * the reason.
 */
#include "app/shipped_data.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

/// An asset folder with the shipped vehicles and the given levels text.
std::filesystem::path assetsWithLevels(const testing::TempDir& dir, const std::string& levels) {
  std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "levels");
  std::filesystem::create_directories(assets / "vehicles");
  // The real vehicles file is copied so that the levels file is the only part that can be at
  // fault.
  std::filesystem::copy_file(std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/vehicles/vehicles.xml",
                             assets / "vehicles" / "vehicles.xml");
  std::ofstream(assets / "levels" / "task_levels.xml") << levels;
  return assets;
}

TEST(ShippedDataTest, TheShippedFilesAreWhole) {
  EXPECT_EQ(checkShippedData(std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets"), std::nullopt);
}

TEST(ShippedDataTest, ADamagedLevelsFileStopsTheGameNamingTheFile) {
  const struct {
    const char* name;
    const char* text;
    const char* reason;
  } cases[] = {
      {"cut short", "<levels><level number=\"1\"><start x=\"0\"", "not a levels file"},
      {"a level without rings",
       "<levels><level number=\"1\"><start x=\"0\" z=\"0\"/><road><point x=\"0\" z=\"0\"/><point x=\"0\" "
       "z=\"9\"/></road>"
       "<destination x=\"0\" z=\"9\"/></level></levels>",
       "needs at least one ring"},
      {"empty", "", "not a levels file"},
  };
  for (const auto& c : cases) {
    // Each case needs its own folder: copy_file without options throws when the target already
    // exists.
    testing::TempDir dir;
    const std::filesystem::path assets = assetsWithLevels(dir, c.text);
    const auto problem = checkShippedData(assets);
    // The optional must hold a message before the next lines read it.
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find((assets / "levels" / "task_levels.xml").string()), std::string::npos) << *problem;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << c.name << ": " << *problem;
  }
}

}  // namespace
}  // namespace ringway
