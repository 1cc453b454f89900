/*
 * Checks the plain input values without a scene or physics: how held keys become throttle,
 * steering and brake, how values are clamped, and how two sources are combined. The keyboard cases
 * are a table run through one test, and the value rules have tests of their own.
 */
#include "vehicle/vehicle_inputs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/input.hpp"
#include "vehicle/keyboard_controls.hpp"

namespace ringway::testing {
namespace {

using rw::Key;
using rw::vehicle::VehicleInputs;

struct KeyCase {
  const char* name;
  std::vector<Key> held;
  VehicleInputs expected;
};

class KeyboardControlsTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardControlsTest, MapsArrowsWasdAndSpace) {
  // A fresh Input for each case, so no key stays held from the one before. The keys go down before
  // beginFrame and count as held in the frame being read.
  rw::Input input;
  for (Key k : GetParam().held) {
    input.pressKey(k);
  }
  input.beginFrame();
  EXPECT_EQ(rw::vehicle::readKeyboard(input), GetParam().expected);
}

// Two keys for the same direction give 1, not 2, while opposite ones cancel: Left and D make -1 +
// 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardControlsTest,
    ::testing::Values(
        KeyCase{"Nothing", {}, {0.0F, 0.0F, 0.0F}}, KeyCase{"Up", {Key::Up}, {1.0F, 0.0F, 0.0F}},
        KeyCase{"W", {Key::W}, {1.0F, 0.0F, 0.0F}}, KeyCase{"Down", {Key::Down}, {-1.0F, 0.0F, 0.0F}},
        KeyCase{"S", {Key::S}, {-1.0F, 0.0F, 0.0F}}, KeyCase{"Left", {Key::Left}, {0.0F, -1.0F, 0.0F}},
        KeyCase{"A", {Key::A}, {0.0F, -1.0F, 0.0F}}, KeyCase{"Right", {Key::Right}, {0.0F, 1.0F, 0.0F}},
        KeyCase{"D", {Key::D}, {0.0F, 1.0F, 0.0F}}, KeyCase{"Space", {Key::Space}, {0.0F, 0.0F, 1.0F}},
        KeyCase{"UpAndWCountOnce", {Key::Up, Key::W}, {1.0F, 0.0F, 0.0F}},
        KeyCase{"OppositesCancel", {Key::Left, Key::D, Key::W, Key::Down}, {0.0F, 0.0F, 0.0F}},
        KeyCase{"TurnWhileBraking", {Key::W, Key::A, Key::Space}, {1.0F, -1.0F, 1.0F}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(VehicleInputsTest, ClampingKeepsValuesInRangeAndTurnsNotANumberIntoZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ((VehicleInputs{3.0F, -7.0F, -1.0F}.clamped()), (VehicleInputs{1.0F, -1.0F, 0.0F}));
  // Needs explicit handling, since comparisons with not-a-number are false and an ordinary clamp
  // would let it through.
  EXPECT_EQ((VehicleInputs{nan, nan, nan}.clamped()), (VehicleInputs{0.0F, 0.0F, 0.0F}));
  EXPECT_EQ((VehicleInputs{0.5F, -0.25F, 0.75F}.clamped()), (VehicleInputs{0.5F, -0.25F, 0.75F}));
}

// Strength is the size without the sign, and the winner keeps its sign: 0.2 against -0.8 gives
// -0.8. The values are not added, so 1.0 and -0.5 stay 1.0.
TEST(VehicleInputsTest, TheStrongerOfTwoSourcesWinsPerValue) {
  EXPECT_EQ(rw::vehicle::strongest({1.0F, 0.2F, 0.0F}, {-0.5F, -0.8F, 1.0F}),
            (VehicleInputs{1.0F, -0.8F, 1.0F}));
}

}  // namespace
}  // namespace ringway::testing
