#include "game/shell/zolt_start_loading.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// Frames of 1/64 s add up without rounding, so the hand-over frame is known exactly.
constexpr float Frame = 1.0F / 64.0F;

struct HandOverCase {
  const char* name;
  std::optional<float> animationTime;  // the component's default when empty
  std::optional<std::string> sceneToLoad;
  std::string expectedTarget;
  int framesBeforeDelay;  // whole frames that end before AnimationTime + 0.2 s
};

class ZoltStartLoadingTest : public EngineFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(ZoltStartLoadingTest, HandsOverAnimationTimePlusAFifthOfASecondAfterStartingDirectly) {
  const HandOverCase& c = GetParam();
  for (const char* name : {scenes::MainMenu, "LevelSelection", scenes::Loading}) {
    engine().scenes().add(name, [](rw::Scene& s) { s.create("Content"); });
  }
  engine().scenes().add(scenes::Start, [&c](rw::Scene& s) {
    auto& loading = s.create("StartLoader").addComponent<ZOLTStartLoading>();
    if (c.animationTime) {
      loading.AnimationTime = *c.animationTime;
    }
    if (c.sceneToLoad) {
      loading.SceneToLoad = *c.sceneToLoad;
    }
  });
  engine().scenes().load(scenes::Start);
  frames(1, Frame);  // the component starts in this frame

  frames(c.framesBeforeDelay, Frame);
  EXPECT_EQ(engine().scenes().activeName(), scenes::Start);
  frames(1, Frame);  // the delay ends: the hand-over is requested...
  frames(1, Frame);  // ...and takes effect at the start of the next frame
  EXPECT_EQ(engine().scenes().activeName(), c.expectedTarget);

  EXPECT_FALSE(prefs().hasKey(keys::ZOLTSceneToLoadName));
  EXPECT_EQ(log().count(std::string("Loaded scene '") + scenes::Loading + "'"), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, ZoltStartLoadingTest,
    ::testing::Values(
        // 1.2 s: frame 76 ends at 1.1875 s, frame 77 at 1.203 s.
        HandOverCase{"DefaultsToMainMenuAfterOnePointTwoSeconds", std::nullopt, std::nullopt, "MainMenu", 76},
        HandOverCase{"NoAnimation", 0.0F, "LevelSelection", "LevelSelection", 12},
        HandOverCase{"LongAnimation", 2.5F, "LevelSelection", "LevelSelection", 172}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway::testing
