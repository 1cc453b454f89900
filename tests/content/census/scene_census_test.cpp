#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/content/census/built_scenes.hpp"

namespace ringway::testing {
namespace {

/// Every component type the game declares, read from the `TypeName` lines of its headers, with
/// the header that declares it.
std::map<std::string, std::string> declaredTypes() {
  namespace fs = std::filesystem;
  const fs::path root = RINGWAY_SOURCE_DIR;
  const std::regex declaration(R"re(static\s+constexpr\s+std::string_view\s+TypeName\s*=\s*"([^"]+)")re");
  std::map<std::string, std::string> types;
  for (const char* folder : {"game", "vehicle", "tween", "content", "engine"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".hpp") {
        continue;
      }
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string body = text.str();
      for (std::sregex_iterator m(body.begin(), body.end(), declaration), end; m != end; ++m) {
        types.emplace((*m)[1].str(), fs::relative(entry.path(), root).string());
      }
    }
  }
  return types;
}

/// The component types no scene holds, each with why. Keep it short: a type belongs here only
/// when the game means to leave it out of play, not because nobody placed it yet.
const std::map<std::string, std::string>& unplaced() {
  static const std::map<std::string, std::string> list = {};
  return list;
}

class SceneCensusTest : public BuiltScenesFixture {};

TEST_F(SceneCensusTest, EveryComponentTypeIsInAScenOrListedWithItsReason) {
  std::map<std::string, std::set<std::string>> present;  // type -> scenes
  visitEveryScene(
      [&](const std::string& scene, const rw::GameObject& /*object*/, const rw::Component& component) {
        present[std::string(component.type().name())].insert(scene);
      });
  std::ostringstream census;
  for (const auto& [type, scenes] : present) {
    census << "  " << type << ":";
    for (const std::string& scene : scenes) {
      census << " " << scene;
    }
    census << "\n";
  }
  std::cout << "Component types in the built scenes:\n" << census.str();

  const std::map<std::string, std::string> declared = declaredTypes();
  ASSERT_GT(declared.size(), 100U) << "the headers were not found under " << RINGWAY_SOURCE_DIR;
  for (const auto& [type, header] : declared) {
    const bool placed = present.contains(type);
    const bool listed = unplaced().contains(type);
    EXPECT_TRUE(placed || listed) << type << " (" << header
                                  << ") is in no scene and not in the unplaced list";
    EXPECT_FALSE(placed && listed) << type << " is placed now: take it off the unplaced list";
  }
  for (const auto& [type, reason] : unplaced()) {
    EXPECT_TRUE(declared.contains(type)) << type << " is listed as unplaced but no header declares it";
  }
}

}  // namespace
}  // namespace ringway::testing
