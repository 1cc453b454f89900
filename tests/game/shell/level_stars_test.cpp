/*
 * Checks how remaining time is turned into one to three stars, and how the best result of each
 * level is kept in the preferences.
 */
#include "game/shell/level_stars.hpp"

#include <gtest/gtest.h>

#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

// Half the time left is enough for three stars and a quarter for two, both limits included: 9000
// of 18000 gives 3, 8999 gives 2. A total of zero gives one star.
TEST(LevelStarsTest, TheShareOfTheCountdownLeftGivesTheStars) {
  struct Case {
    float left;
    float total;
    int stars;
  };
  for (const Case c : {Case{18000.0F, 18000.0F, 3}, Case{9000.0F, 18000.0F, 3}, Case{8999.0F, 18000.0F, 2},
                       Case{4500.0F, 18000.0F, 2}, Case{4499.0F, 18000.0F, 1}, Case{0.0F, 18000.0F, 1},
                       Case{100.0F, 0.0F, 1}}) {
    EXPECT_EQ(starsForTimeLeft(c.left, c.total), c.stars) << c.left << " of " << c.total;
  }
}

class LevelStarsStoreTest : public testing::EngineFixture {};

// Stored results stay within 1 to 3, so a reading of 0 can only mean that nothing was recorded for
// that level.
TEST_F(LevelStarsStoreTest, EachLevelKeepsItsBestUnderItsOwnKey) {
  EXPECT_EQ(keys::levelStars(1), "LevelStars1");
  EXPECT_EQ(levelStars(prefs(), 1), 0) << "not finished yet";
  recordLevelStars(prefs(), 1, 2);
  recordLevelStars(prefs(), 1, 1);
  EXPECT_EQ(prefs().getInt("LevelStars1"), 2) << "a worse replay keeps the best";
  recordLevelStars(prefs(), 1, 9);
  EXPECT_EQ(levelStars(prefs(), 1), 3) << "held to three";
  recordLevelStars(prefs(), 12, 0);
  EXPECT_EQ(prefs().getInt("LevelStars12"), 1) << "a finished level earns at least one";
  EXPECT_EQ(levelStars(prefs(), 2), 0);
}

}  // namespace
}  // namespace ringway
