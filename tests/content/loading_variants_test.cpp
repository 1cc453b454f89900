/*
 * Walks the registered game through two loading scenes, the developer start and the reload key,
 * and checks where each leads and what shows meanwhile. The fixture registers the game before a
 * test asks for a scene. `reachNoting` then steps frames until the wanted scene is active and
 * fills a list with the scene names it met.
 */
#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway::testing {
namespace {

/// The two loading screens beside the one every scene change takes, as the game registers them.
class LoadingVariantsTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    content::registerGame(engine());
  }
  /// Runs until `scene` is active, noting every scene passed on the way.
  bool reachNoting(const std::string& scene, std::vector<std::string>& passed) {
    // A scene that never arrives ends in false after 600 frames instead of a hang. The name is
    // read before the frame step, so a scene already active costs no frame.
    for (int i = 0; i < 600; ++i) {
      const std::string now = engine().scenes().activeName();
      // Notes changes, not frames: a scene that stays for forty frames gives one entry, while one
      // returned to later is noted again.
      if (passed.empty() || passed.back() != now) {
        passed.push_back(now);
      }
      if (now == scene) {
        return true;
      }
      frames(1);
    }
    return false;
  }
};

TEST_F(LoadingVariantsTest, ADeveloperStartLoadsItsOneSceneBehindTheProgressDisplay) {
  // As registered, the developer start's loading screen loads the main menu.
  engine().scenes().load(scenes::StartSceneLoading);
  std::vector<std::string> passed;
  EXPECT_TRUE(reachNoting(scenes::MainMenu, passed));

  // Has to come before the second load: the same loading scene that led to the main menu above now
  // leads to the level selection.
  content::startThroughLoading(engine(), scenes::LevelSelection);
  engine().scenes().load(scenes::StartSceneLoading);
  frames(2);
  ASSERT_EQ(engine().scenes().activeName(), scenes::StartSceneLoading);
  EXPECT_TRUE(active("LoadingScreen")) << "the progress display shows while it loads";
  passed.clear();
  EXPECT_TRUE(reachNoting(scenes::LevelSelection, passed));
}

TEST_F(LoadingVariantsTest, TheReloadKeyLoadsAMenuScreenAgainThroughThePlainLoadingScreen) {
  open(scenes::LevelSelection);
  ASSERT_NE(engine().findAny("LevelSelectionScreen"), nullptr);
  // A handle, not a pointer, because it is asked again after the reload, when the old screen no
  // longer exists.
  const rw::ObjectHandle before = engine().findAny("LevelSelectionScreen")->handle();
  engine().setTimeScale(0.01F);  // a dialog had slowed time
  engine().input().tapKey(rw::Key::F5);
  std::vector<std::string> passed;
  // Stops on the first frame of the plain loading scene, so the checks below see that scene before
  // it moves on.
  for (int i = 0; i < 10 && engine().scenes().activeName() != scenes::PlainLoading; ++i) {
    frames(1);
  }
  ASSERT_EQ(engine().scenes().activeName(), scenes::PlainLoading);
  EXPECT_EQ(engine().findAny("LoadingPercentage"), nullptr) << "no progress display";
  EXPECT_TRUE(reachNoting(scenes::LevelSelection, passed));
  // The plain loading scene is already active when noting starts, so the two entries are that
  // scene and the level selection. A detour would add a third.
  EXPECT_EQ(passed.size(), 2U) << "straight from the plain loading screen to the screen again";
  EXPECT_EQ(before.get(), nullptr) << "built afresh";
  EXPECT_EQ(engine().timeScale(), 1.0F);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::LevelSelection);
}

}  // namespace
}  // namespace ringway::testing
