/*
 * Checks the text of composed preference keys, then that keys for different vehicles do not
 * overlap in a preference store. The keys are the names under which values are saved, so a change
 * in spelling or order would leave existing values unreachable.
 */
#include "game/shell/pref_keys.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// A key as built by the function under test, beside its literal text.
struct ComposedKey {
  std::string composed;
  std::string expected;
};

// The order differs from key to key: the number follows in "Color2" but leads in "2WheelNum", and
// a vehicle's lock puts one at each end, as in "1P3".
TEST(PrefKeysTest, ComposedKeysJoinWordAndNumberWithoutSeparatorInTheirOwnOrder) {
  const std::vector<ComposedKey> cases = {
      {keys::color(0), "Color0"},
      {keys::color(2), "Color2"},
      {keys::wheelNum(0), "0WheelNum"},
      {keys::wheelNum(2), "2WheelNum"},
      {keys::pattern(0), "Pattern0"},
      {keys::seat(0), "Seat0"},
      {keys::lock("P", 3), "P3"},
      {keys::vehicleLock(1, "P", 3), "1P3"},
      {keys::product(4), "Product4"},
      {keys::informationVersion(1.5F), "InformationVersion1.5"},
      {keys::informationVersion(2.0F), "InformationVersion2"},
      // Shortest decimal text, not a fixed number of digits.
      {keys::informationVersion(1.1F), "InformationVersion1.1"},
      {keys::skipCount("GameComplete"), "GameCompleteSkipCount"},
      {keys::themeColor(keys::MainColor, 'R'), "MainColorR"},
      {keys::themeColor(keys::SecondaryTextColor, 'A'), "SecondaryTextColorA"},
      {keys::sceneVisited("MainMenu"), "MainMenu"},
  };
  for (const ComposedKey& c : cases) {
    EXPECT_EQ(c.composed, c.expected);
  }
}

class PerVehicleKeysTest : public EngineFixture {};

TEST_F(PerVehicleKeysTest, WritingOneVehiclesKeyLeavesEveryOtherVehicleAtItsDefault) {
  prefs().setInt(keys::color(1), 3);
  prefs().setInt(keys::wheelNum(1), 2);
  prefs().setInt(keys::vehicleLock(1, "P", 3), 1);

  EXPECT_EQ(prefs().getInt(keys::color(1)), 3);
  EXPECT_EQ(prefs().getInt(keys::wheelNum(1)), 2);
  EXPECT_EQ(prefs().getInt(keys::vehicleLock(1, "P", 3)), 1);
  // 11 is included because keys have no separator: "Color11" begins with "Color1", and a lookup by
  // prefix would mix up the two vehicles.
  for (int other : {0, 2, 11}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(prefs().hasKey(keys::color(other)));
    EXPECT_FALSE(prefs().hasKey(keys::wheelNum(other)));
    EXPECT_FALSE(prefs().hasKey(keys::vehicleLock(other, "P", 3)));
  }
  // The same item locked for every vehicle is a key of its own.
  EXPECT_FALSE(prefs().hasKey(keys::lock("P", 3)));
}

}  // namespace
}  // namespace ringway::testing
