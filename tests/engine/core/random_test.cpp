/*
 * Checks the contract of rw::Random: a seed fixes the whole sequence, int ranges leave out their
 * maximum, and float ranges include both ends. Each test makes its own generator with a fixed
 * seed, so a run gives the same result every time and no test depends on another.
 */
#include "engine/core/random.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <set>

namespace ringway::testing {
namespace {

// Alternates int and float draws on one generator, so both kinds must repeat in step. Every such
// value fits a double exactly, which makes == on the vectors meaningful.
std::vector<double> draws(rw::Random& random, int count) {
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    out.push_back(i % 2 == 0 ? static_cast<double>(random.range(0, 1000)) : random.range(-1.0F, 1.0F));
  }
  return out;
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
  rw::Random a(42);
  rw::Random b(42);
  rw::Random c(43);
  const std::vector<double> first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(c, 100));
  a.seed(42);
  EXPECT_EQ(draws(a, 100), first) << "reseeding starts the sequence again";
}

struct IntRangeCase {
  int min;
  int max;
};

class IntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, EveryValueFromMinToBelowMaxAndNothingElse) {
  const auto [min, max] = GetParam();
  rw::Random random(7);
  std::set<int> seen;
  // The widest range has ten values, so 2000 draws leave practically no chance of missing one. {5,
  // 6} can give only 5.
  for (int i = 0; i < 2000; ++i) {
    seen.insert(random.range(min, max));
  }
  std::set<int> expected;
  for (int v = min; v < max; ++v) {
    expected.insert(v);
  }
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntRangeTest,
                         ::testing::Values(IntRangeCase{0, 2}, IntRangeCase{5, 6}, IntRangeCase{-3, 1},
                                           IntRangeCase{0, 10}));

TEST(RandomTest, EmptyOrInvertedRangesGiveTheirMinimum) {
  rw::Random random(1);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 4), 5);
  EXPECT_EQ(random.range(2.5F, 2.5F), 2.5F);
  EXPECT_EQ(random.range(2.5F, 1.0F), 2.5F);
}

TEST(RandomTest, ExtremeIntRangeStaysInside) {
  rw::Random random(3);
  constexpr int Lowest = std::numeric_limits<int>::min();
  constexpr int Highest = std::numeric_limits<int>::max();
  for (int i = 0; i < 1000; ++i) {
    // The span is 4294967295, which overflows an int if computed as max - min. No int lies below
    // Lowest, so only the upper bound needs a check.
    const int v = random.range(Lowest, Highest);
    EXPECT_LT(v, Highest);
  }
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
  // A range one float wide has nothing but its two ends: both must come up.
  rw::Random random(11);
  const float low = 1.0F;
  const float high = std::nextafter(low, 2.0F);
  std::set<float> seen;
  // A generator that left out the maximum would only ever return `low` here.
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.range(low, high));
  }
  EXPECT_EQ(seen, (std::set<float>{low, high}));
}

TEST(RandomTest, FloatDrawsStayInsideTheClosedRange) {
  rw::Random random(5);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.range(-2.0F, 3.0F);
    ASSERT_GE(v, -2.0F);
    ASSERT_LE(v, 3.0F);
    const float unit = random.value();
    ASSERT_GE(unit, 0.0F);
    ASSERT_LE(unit, 1.0F);
  }
}

}  // namespace
}  // namespace ringway::testing
