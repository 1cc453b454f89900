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

/// The component types no built scene holds, each with why. The last group is work not done
/// yet: take each off as it is placed (the test fails while a placed type is still listed).
const std::map<std::string, std::string>& unplaced() {
  static const std::map<std::string, std::string> list = {
      // Made from a template when it is needed, so in no scene as built.
      {"ExitButtonMainMenuHandler", "the main menu's exit dialog, made when the back key asks to quit"},
      {"StarFxParticles", "the level-complete confetti and star sparks, made by vfxController as it shows"},
      // Engine building blocks the scenes have no use for yet.
      {"CapsuleCollider", "engine shape; the scenes use boxes"},
      {"MeshCollider", "engine shape; the scenes use boxes"},
      {"SphereCollider", "engine shape; the scenes use boxes"},
      {"Skybox",
       "a camera's own sky: every placed camera shows its scene's (a level's time of day, the showroom's "
       "windows); the reflection cameras take one as they are made"},
      // Built from templates when their moment comes, not with the scene.
      {"InformationDialogueHandler", "the information dialog's template, opened by its notice check"},
      {"PrivacyPolicyHandler", "the privacy dialog's template, opened by its notice check"},
      {"RatingDialogueHandler", "the rating dialog's template, opened by the rating system"},
      {"UpdateDialogueHandler", "the update dialog's template, opened by its notice check"},
      {"NoticeDialogues", "the notices' template, made by its static operations"},
      {"AdColonyAdHandler", "the ad controller uses the AdColony adapter through its static operations"},
      {"Autopilot", "added to the player's vehicle by the demo and by scenarios ('autopilot on')"},
      // Held back on purpose.
      {"DemoScript", "the demo's driver, made by the demo run"},
  };
  return list;
}

class SceneCensusTest : public BuiltScenesFixture {};

TEST_F(SceneCensusTest, EveryComponentTypeIsInASceneOrListedWithItsReason) {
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
