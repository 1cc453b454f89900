/*
 * Checks how the engine's clocks respond to the time scale and to a stalled frame. The tests set a
 * scale, run frames of known length and compare the scaled clock, the unscaled clock and the
 * number of fixed steps. Invalid scales must be logged and leave the current one in place.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class StepCounter : public rw::EngineSystem {
 public:
  explicit StepCounter(int& steps) : steps_(&steps) {}
  void fixedStep(float /*dt*/) override { ++*steps_; }

 private:
  // Points at an int owned by the test, which must outlive any fixed step the engine still runs.
  int* steps_;
};

struct ScaleCase {
  float scale;
  int fixedSteps;  // physics steps in 250 frames of 1/60 s at the default 0.02 s step
};

class TimeScaleTest : public EngineFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScaledClocksAndFixedStepsFollowTheScaleUnscaledOnesDoNot) {
  const ScaleCase c = GetParam();
  int steps = 0;
  engine().addSystem<StepCounter>(steps);
  engine().setTimeScale(c.scale);
  constexpr int Frames = 250;
  frames(Frames);
  const rw::Time& time = engine().time();
  EXPECT_FLOAT_EQ(time.deltaTime, FrameSeconds * c.scale);
  EXPECT_NEAR(time.time, Frames * FrameSeconds * c.scale, 1e-5);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime, FrameSeconds);
  EXPECT_NEAR(time.unscaledTime, Frames * FrameSeconds, 1e-5);
  EXPECT_EQ(time.frameCount, static_cast<std::uint64_t>(Frames));
  EXPECT_EQ(steps, c.fixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{0.0F, 0}, ScaleCase{0.01F, 2}, ScaleCase{1.0F, 208}));

class TimeTest : public EngineFixture {};

TEST_F(TimeTest, StalledFrameSimulatesAtMostTheMaximumButTheUnscaledClockSeesItAll) {
  engine().setTimeScale(0.5F);
  frames(1, 2.0F);
  const rw::Time& time = engine().time();
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime, 2.0F);
  // The frame is capped first and scaled afterwards, so the 2 s stall yields half of the maximum,
  // not half of 2 s.
  EXPECT_FLOAT_EQ(time.deltaTime, time.maximumDeltaTime * 0.5F);
  EXPECT_NEAR(time.time, time.maximumDeltaTime * 0.5F, 1e-6);
}

TEST_F(TimeTest, SetTimeScaleRefusesNegativeAndNonFiniteValues) {
  engine().setTimeScale(0.5F);
  // NaN needs its own case because it compares false with everything, so a plain test for values
  // below 0 would let it through.
  for (float bad : {-1.0F, -0.0001F, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    const std::size_t before = log().count(rw::LogLevel::Error, "Time scale");
    engine().setTimeScale(bad);
    EXPECT_EQ(engine().timeScale(), 0.5F) << bad;
    EXPECT_EQ(log().count(rw::LogLevel::Error, "Time scale"), before + 1) << bad;
  }
  engine().setTimeScale(0.0F);
  EXPECT_EQ(engine().timeScale(), 0.0F) << "0 is a valid scale: it pauses game time";
}

}  // namespace
}  // namespace ringway::testing
