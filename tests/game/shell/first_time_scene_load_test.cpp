#include "game/shell/first_time_scene_load.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Scenes "Garage" and "Shop", each with a first-visit welcome and a `FirstTimeSceneLoad`, and
/// "Elsewhere" to pass through between visits.
class FirstTimeSceneLoadTest : public EngineFixture {
 protected:
  FirstTimeSceneLoadTest() { registerScenes(); }

  void registerScenes() {
    for (const char* name : {"Garage", "Shop"}) {
      engine().scenes().add(name, [](rw::Scene& s) {
        rw::GameObject& welcome = s.create("Welcome");
        // Built in the opposite state of what a first visit shows, so both ways are proven.
        welcome.setActive(false);
        s.create("Shell").addComponent<FirstTimeSceneLoad>().OnLoad = welcome.handle();
      });
    }
    engine().scenes().add("Elsewhere", [](rw::Scene& s) { s.create("Nothing"); });
  }
  /// Loads `scene` and tells whether its welcome shows.
  bool visit(const std::string& scene) {
    engine().scenes().load(scene);
    frames(1);
    rw::GameObject* welcome = engine().findAny("Welcome");
    return welcome != nullptr && welcome->activeSelf();
  }
  /// Ends the run and starts the game again over the same data folder.
  void restart() {
    engine_.reset();
    prefs_.reset();
    prefs_ = std::make_unique<rw::PreferenceStore>(dir_.path() / "prefs.sqlite", storeLog_);
    engine_ = std::make_unique<rw::Engine>(platform_, *prefs_, 1);
    registerScenes();
  }
};

TEST_F(FirstTimeSceneLoadTest, ShowsOnLoadOnTheFirstVisitOnlyUnderTheScenesOwnName) {
  EXPECT_TRUE(visit("Garage"));
  EXPECT_EQ(prefs().getInt("Garage"), 1);
  EXPECT_FALSE(prefs().hasKey("Shop"));

  visit("Elsewhere");
  EXPECT_FALSE(visit("Garage"));
  EXPECT_TRUE(visit("Shop")) << "each scene has its own flag";
  EXPECT_FALSE(visit("Shop"));
}

TEST_F(FirstTimeSceneLoadTest, TheFlagSurvivesARestart) {
  EXPECT_TRUE(visit("Garage"));
  restart();
  EXPECT_FALSE(visit("Garage"));
  EXPECT_TRUE(visit("Shop"));
}

TEST_F(FirstTimeSceneLoadTest, AnyStoredValueUnderTheSceneNameCountsAsVisited) {
  prefs().setInt("Garage", 0);
  EXPECT_FALSE(visit("Garage"));
  EXPECT_EQ(prefs().getInt("Garage"), 0) << "the flag is only written on a first visit";
}

}  // namespace
}  // namespace ringway::testing
