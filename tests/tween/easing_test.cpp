/*
 * Checks that ease maps progress to an eased value and that curve names convert both ways. The
 * parameterized suite runs its three tests for each curve in AllEases, so a curve added there is
 * covered at once. The plain tests below use hand-written lists of curves, which need a new entry
 * by hand.
 */
#include "tween/easing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rw::tween {
namespace {

class EaseCurveTest : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseCurveTest, StartsAndEndsExactlyAndHoldsOutsideItsRange) {
  const Ease curve = GetParam();
  EXPECT_EQ(ease(curve, 0.0F), 0.0F);
  EXPECT_EQ(ease(curve, 1.0F), 1.0F);
  EXPECT_EQ(ease(curve, -0.5F), 0.0F);
  EXPECT_EQ(ease(curve, 1.5F), 1.0F);
  // NaN compares false with every number, so it needs an answer of its own: it counts as the
  // start, while infinity counts as past the end.
  EXPECT_EQ(ease(curve, std::numeric_limits<float>::quiet_NaN()), 0.0F);
  EXPECT_EQ(ease(curve, std::numeric_limits<float>::infinity()), 1.0F);
}

TEST_P(EaseCurveTest, NeverGoesBackAndStaysWithinZeroAndOne) {
  const Ease curve = GetParam();
  // Starting from 0 makes the first comparison also prove the lower bound.
  float previous = 0.0F;
  constexpr int Samples = 1000;
  for (int i = 0; i <= Samples; ++i) {
    const float value = ease(curve, static_cast<float>(i) / Samples);
    EXPECT_GE(value, previous) << "at step " << i;
    EXPECT_LE(value, 1.0F);
    previous = value;
  }
}

TEST_P(EaseCurveTest, NameRoundTrips) {
  EXPECT_EQ(easeFromName(easeName(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurveTest, ::testing::ValuesIn(AllEases),
                         [](const ::testing::TestParamInfo<Ease>& info) {
                           // GoogleTest takes only letters, digits and underscores here and needs
                           // unique names, so easeName must return such names.
                           return std::string(easeName(info.param));
                         });

struct Midpoint {
  Ease curve;
  float expected;
};

TEST(EaseTest, HalfwayValuesGiveEachCurveItsShape) {
  for (const Midpoint& m :
       {Midpoint{Ease::Linear, 0.5F}, Midpoint{Ease::InQuad, 0.25F}, Midpoint{Ease::OutQuad, 0.75F},
        Midpoint{Ease::InOutQuad, 0.5F}, Midpoint{Ease::InCubic, 0.125F}, Midpoint{Ease::OutCubic, 0.875F},
        Midpoint{Ease::InOutCubic, 0.5F}}) {
    EXPECT_FLOAT_EQ(ease(m.curve, 0.5F), m.expected) << easeName(m.curve);
  }
}

TEST(EaseTest, InOutCurvesAreSymmetricAndContinuousAtTheMiddle) {
  for (const Ease curve : {Ease::InOutQuad, Ease::InOutCubic}) {
    // A step of 1/16 is exact in binary, so t reaches 1 without drift and the end is tested too.
    for (float t = 0.0F; t <= 1.0F; t += 0.0625F) {
      EXPECT_NEAR(ease(curve, t) + ease(curve, 1.0F - t), 1.0F, 1e-6F) << easeName(curve) << " at " << t;
    }
    EXPECT_NEAR(ease(curve, 0.4999F), ease(curve, 0.5001F), 1e-3F);
  }
}

TEST(EaseTest, UnknownNamesAreRefused) {
  EXPECT_FALSE(easeFromName("easeInBounce").has_value());
  EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace rw::tween
