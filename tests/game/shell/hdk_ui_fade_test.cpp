/*
 * Checks a fade that moves a group's opacity a little each frame, up or down according to two
 * flags. The group and the fade sit on the same object, and the tests set opacity and flags
 * directly, step frames of fixed length and read the opacity back. The parameterized cases cover
 * the movement and its limits; the remaining tests cover the flag switches, the time scale and
 * calling by name.
 */
#include "game/shell/hdk_ui_fade.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// Frames of 1/64 s at the default speed of 1.5 move the opacity by exactly 1.5/64 per frame,
// so the expectations below hold without tolerance.
constexpr float Frame = 1.0F / 64.0F;
// This is 3/128, or 0.0234375, so ten frames from zero give 0.234375.
constexpr float Step = 1.5F / 64.0F;

class HdkUiFadeTest : public EngineFixture {
 protected:
  HdkUiFadeTest() {
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& o = s.create("Panel");
      group = o.addComponent<rw::ui::UIGroup>().handleAs<rw::ui::UIGroup>();
      fade = o.addComponent<HDK_UIFade>().handleAs<HDK_UIFade>();
    });
  }
  rw::Handle<rw::ui::UIGroup> group;
  rw::Handle<HDK_UIFade> fade;
};

// `alpha`, `in` and `out` are set before the run, `frames` is its length and `expected` is the
// opacity afterwards.
struct FadeCase {
  const char* name;
  float alpha;
  bool in;
  bool out;
  int frames;
  float expected;
};

class HdkUiFadeStepTest : public HdkUiFadeTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(HdkUiFadeStepTest, MovesOpacityByScaledFrameTimeWithinZeroAndOneAndKeepsItsFlags) {
  const FadeCase& c = GetParam();
  group->alpha = c.alpha;
  fade->TextIn = c.in;
  fade->TextOut = c.out;
  frames(c.frames, Frame);
  EXPECT_FLOAT_EQ(group->alpha, c.expected);
  // Reaching a limit does not clear a flag: the fade stays switched on and keeps pressing against
  // 0 or 1.
  EXPECT_EQ(fade->TextIn, c.in);
  EXPECT_EQ(fade->TextOut, c.out);
}

// The two stop cases run 60 frames, which is 1.40625 of movement, well past the limit, so they
// fail without clamping.
INSTANTIATE_TEST_SUITE_P(
    Cases, HdkUiFadeStepTest,
    ::testing::Values(FadeCase{"InFromZero", 0.0F, true, false, 10, 10 * Step},
                      FadeCase{"OutFromOne", 1.0F, false, true, 10, 1.0F - 10 * Step},
                      FadeCase{"InStopsAtOne", 0.99F, true, false, 60, 1.0F},
                      FadeCase{"OutStopsAtZero", 0.01F, false, true, 60, 0.0F},
                      // Both set: the fade-in step runs first and is clamped before the fade-out step.
                      FadeCase{"BothAtOneDropsOneStep", 1.0F, true, true, 1, 1.0F - Step},
                      FadeCase{"BothAtZeroStaysAtZero", 0.0F, true, true, 1, 0.0F},
                      FadeCase{"NeitherLeavesOpacity", 0.5F, false, false, 10, 0.5F}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(HdkUiFadeTest, FadeInAndFadeOutAlwaysLeaveExactlyOneFlagSet) {
  for (bool in : {false, true}) {
    for (bool out : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "in " << in << ", out " << out);
      fade->TextIn = in;
      fade->TextOut = out;
      fade->FadeIn();
      EXPECT_TRUE(fade->TextIn);
      EXPECT_FALSE(fade->TextOut);

      // `FadeIn` has just changed both flags, so the starting combination is set again to give
      // `FadeOut` all four as well.
      fade->TextIn = in;
      fade->TextOut = out;
      fade->FadeOut();
      EXPECT_FALSE(fade->TextIn);
      EXPECT_TRUE(fade->TextOut);
    }
  }
}

TEST_F(HdkUiFadeTest, HaltsWhileTimeIsStoppedAndRunsAtTheScaledRate) {
  group->alpha = 0.0F;
  fade->FadeIn();
  // At normal speed the 30 frames would raise the opacity to about 0.7, so staying at zero shows
  // that the fade follows scaled time.
  engine().setTimeScale(0.0F);
  frames(30, Frame);
  EXPECT_FLOAT_EQ(group->alpha, 0.0F);

  engine().setTimeScale(0.5F);
  frames(8, Frame);
  // Eight frames at half speed count as four full steps, 0.09375.
  EXPECT_FLOAT_EQ(group->alpha, 4 * Step);
}

TEST_F(HdkUiFadeTest, BoundByNameForEventListsAndTheTipsRotator) {
  group->alpha = 1.0F;
  // The call returns no value, so the opacity after one frame is the proof that the name reached
  // `FadeOut`.
  EXPECT_FALSE(fade->call("FadeOut").has_value());
  frames(1, Frame);
  EXPECT_FLOAT_EQ(group->alpha, 1.0F - Step);
}

}  // namespace
}  // namespace ringway::testing
