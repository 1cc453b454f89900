/*
 * Runs one table of cases through the function that turns a distance and a sound's spatial
 * settings into a gain. Each row gives the blend, rolloff mode, minimum and maximum distance, then
 * the listener distance and the expected gain.
 */
#include "engine/audio/spatial_gain.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace ringway::testing {
namespace {

using rw::audio::RolloffMode;
using rw::audio::SpatialSettings;

struct GainCase {
  const char* name;
  SpatialSettings settings;
  float distance;
  float gain;
};

class SpatialGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(SpatialGainTest, FadesWithDistanceAsMuchAsTheBlendAsks) {
  const GainCase& c = GetParam();
  EXPECT_FLOAT_EQ(rw::audio::spatialGain(c.settings, c.distance), c.gain);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The blend mixes full gain with the rolloff's result: at blend 0.5 and a rolloff of 0, the gain
// is 0.5 * 1 + 0.5 * 0 = 0.5. Logarithmic rolloff is minimum over distance, 2 / 4 = 0.5. The rows
// that are not numbers must come out at full gain, because a NaN let through would spoil the mixed
// samples.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpatialGainTest,
    ::testing::Values(
        GainCase{"FlatSoundIgnoresDistance", {0.0F, RolloffMode::Linear, 1.0F, 10.0F}, 1000.0F, 1.0F},
        GainCase{"InsideMinimumIsFull", {1.0F, RolloffMode::Logarithmic, 2.0F, 10.0F}, 1.5F, 1.0F},
        GainCase{
            "LogarithmicHalvesAtTwiceMinimum", {1.0F, RolloffMode::Logarithmic, 2.0F, 10.0F}, 4.0F, 0.5F},
        GainCase{"LinearHalfway", {1.0F, RolloffMode::Linear, 0.0F, 10.0F}, 5.0F, 0.5F},
        GainCase{"LinearSilentBeyondMaximum", {1.0F, RolloffMode::Linear, 1.0F, 10.0F}, 50.0F, 0.0F},
        GainCase{"HalfBlendMeetsHalfway", {0.5F, RolloffMode::Linear, 1.0F, 10.0F}, 50.0F, 0.5F},
        GainCase{"BlendAboveOneActsAsOne", {3.0F, RolloffMode::Linear, 1.0F, 10.0F}, 50.0F, 0.0F},
        GainCase{
            "MaximumBelowMinimumIsSilentPastMinimum", {1.0F, RolloffMode::Linear, 5.0F, 2.0F}, 6.0F, 0.0F},
        GainCase{"DistanceNotANumberIsFull", {1.0F, RolloffMode::Linear, 1.0F, 10.0F}, NaN, 1.0F},
        GainCase{"BlendNotANumberIsFlat", {NaN, RolloffMode::Linear, 1.0F, 10.0F}, 50.0F, 1.0F}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway::testing
