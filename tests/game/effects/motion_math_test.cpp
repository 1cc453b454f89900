/*
 * Pins down the edge cases of three small helpers: angle blending across the 0/360 seam, a
 * triangle wave, and vector formatting.
 */
#include "game/effects/motion_math.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ringway {
namespace {

TEST(MotionMathTest, LerpAngleTakesTheShortWayRoundAcrossZero) {
  // The short way is +20 degrees, so halfway may come out as 360 or 0; fmod makes both 0.
  EXPECT_NEAR(std::fmod(lerpAngle(350.0F, 10.0F, 0.5F), 360.0F), 0.0F, 1e-4F);
  EXPECT_NEAR(lerpAngle(10.0F, 350.0F, 0.5F), 0.0F, 1e-4F);
  EXPECT_NEAR(lerpAngle(0.0F, 90.0F, 2.0F), 90.0F, 1e-4F);  // share held at 1
  EXPECT_NEAR(lerpAngle(0.0F, 90.0F, -1.0F), 0.0F, 1e-4F);
}

TEST(MotionMathTest, PingPongIsATriangleWaveAndFlatWithoutLength) {
  EXPECT_FLOAT_EQ(pingPong(0.0F, 2.0F), 0.0F);
  EXPECT_FLOAT_EQ(pingPong(1.5F, 2.0F), 1.5F);
  EXPECT_FLOAT_EQ(pingPong(2.0F, 2.0F), 2.0F);
  // Past the length the value runs back: 2 * 2 - 3 = 1. After a full period of 4 it starts again,
  // so 4.5 gives 0.5.
  EXPECT_FLOAT_EQ(pingPong(3.0F, 2.0F), 1.0F);
  EXPECT_FLOAT_EQ(pingPong(4.5F, 2.0F), 0.5F);
  EXPECT_EQ(pingPong(1.0F, 0.0F), 0.0F);
  EXPECT_EQ(pingPong(1.0F, -1.0F), 0.0F);
}

TEST(MotionMathTest, VectorsShowWithTwoDecimals) {
  EXPECT_EQ(vectorText(glm::vec3(1.0F, 0.5F, -2.126F)), "(1.00, 0.50, -2.13)");
}

}  // namespace
}  // namespace ringway
