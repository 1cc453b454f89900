#include "game/shell/zolt_in_game_loading.hpp"

#include <gtest/gtest.h>

#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class ZoltInGameLoadingTest : public EngineFixture {};

TEST_F(ZoltInGameLoadingTest, LoadsTheRecordedSceneAtOnce) {
  engine().scenes().add("Garage", [](rw::Scene& s) { s.create("Content"); });
  prefs().setString(keys::ZOLTSceneToLoadName, "Garage");
  loadScene("PlainLoading", [](rw::Scene& s) { s.create("Loader").addComponent<ZOLTInGameLoading>(); });
  ASSERT_EQ(engine().scenes().activeName(), "PlainLoading");
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "Garage");
  EXPECT_NE(engine().findAny("Content"), nullptr);
}

}  // namespace
}  // namespace ringway::testing
