/*
 * Checks a loading scene without animation that reads the recorded scene name from the preferences
 * and moves on to that scene, or to the main menu if no such scene exists.
 */
#include "game/shell/zolt_in_game_loading.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class ZoltInGameLoadingTest : public EngineFixture {};

TEST_F(ZoltInGameLoadingTest, LoadsTheRecordedSceneAtOnce) {
  engine().scenes().add("Garage", [](rw::Scene& s) { s.create("Content"); });
  prefs().setString(keys::ZOLTSceneToLoadName, "Garage");
  loadScene("PlainLoading", [](rw::Scene& s) { s.create("Loader").addComponent<ZOLTInGameLoading>(); });
  // The loading scene is still active at this point; the switch shows after one more frame.
  ASSERT_EQ(engine().scenes().activeName(), "PlainLoading");
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "Garage");
  EXPECT_NE(engine().findAny("Content"), nullptr);
}

TEST_F(ZoltInGameLoadingTest, ARecordedNameOfNoSceneFallsBackToTheMainMenuWithAnError) {
  // This fixture registers no game scenes, so the fallback target has to be added by hand.
  engine().scenes().add("MainMenu", [](rw::Scene& s) { s.create("Menu"); });
  for (const char* recorded : {"", "NoSuchScene"}) {
    prefs().setString(keys::ZOLTSceneToLoadName, recorded);
    loadScene("PlainLoading", [](rw::Scene& s) { s.create("Loader").addComponent<ZOLTInGameLoading>(); });
    frames(1);
    EXPECT_EQ(engine().scenes().activeName(), "MainMenu") << recorded;
    bool logged = false;
    for (const rw::LogLine& line : log().lines()) {
      // Level and text must match on the same line. The quotes keep the rounds apart although the
      // whole log is searched: the empty name looks for "'', does not exist".
      logged =
          logged || (line.level == rw::LogLevel::Error &&
                     line.text.find("'" + std::string(recorded) + "', does not exist") != std::string::npos);
    }
    EXPECT_TRUE(logged) << recorded;
  }
}

}  // namespace
}  // namespace ringway::testing
