// The game's folders depend on each other one way: the menus build on the garage, and both on the
// menu kit. A cycle would come back quietly through one include, so the includes are read here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

struct Direction {
  const char* folder;
  /// An include of this prefix from `folder` points the wrong way.
  const char* forbidden;
};

constexpr Direction Directions[] = {
    {"game/garage", "game/menus/"},
    {"game/menu_kit", "game/menus/"},
    {"game/menu_kit", "game/garage/"},
};

/// "file:line: include" for every include of `forbidden` in the sources below `folder`.
std::vector<std::string> wrongWay(const std::filesystem::path& root, const Direction& rule) {
  std::vector<std::string> found;
  const std::string needle = std::string("#include \"") + rule.forbidden;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / rule.folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) {
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.find(needle) != std::string::npos) {
        found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" +
                        std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(IncludeDirectionTest, TheMenusGarageAndMenuKitDependOneWay) {
  const std::filesystem::path root(RINGWAY_SOURCE_DIR);
  for (const Direction& rule : Directions) {
    ASSERT_TRUE(std::filesystem::is_directory(root / rule.folder)) << rule.folder;
    for (const std::string& include : wrongWay(root, rule)) {
      ADD_FAILURE() << include << " (" << rule.folder << " may not include " << rule.forbidden << ")";
    }
  }
}

TEST(IncludeDirectionTest, AWrongWayIncludeIsFound) {
  const TempDir dir;
  const std::filesystem::path& root = dir.path();
  std::filesystem::create_directories(root / "game/garage/shop");
  std::ofstream(root / "game/garage/shop/paint.cpp") << "#include \"game/garage/paint.hpp\"\n"
                                                     << "#include \"game/menus/main_menu_handler.hpp\"\n";
  const std::vector<std::string> found = wrongWay(root, Directions[0]);
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0], "game/garage/shop/paint.cpp:2: #include \"game/menus/main_menu_handler.hpp\"");
}

}  // namespace
}  // namespace ringway::testing
