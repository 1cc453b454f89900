/*
 * Checks the draw that lets rotating displays show each entry once per cycle in random order. The
 * caller keeps the marks, the free bit and the last index, and passes them into each draw. Fixed
 * seeds make each run repeatable.
 */
#include "game/interface/cycle_draw.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace ringway::testing {
namespace {

/// Draws `total` indices the way the rotating displays do.
std::vector<int> drawMany(int entries, int total, std::uint64_t seed) {
  rw::Random random(seed);
  std::vector<bool> checked(static_cast<std::size_t>(entries), false);
  // The mark value that stands for "not shown yet". Once all marks are used up this bit flips, so
  // the old marks read as free again without being cleared.
  bool freeBit = false;
  int last = -1;
  std::vector<int> drawn;
  for (int i = 0; i < total; ++i) {
    last = drawCycleIndex(random, checked, freeBit, last);
    // Must come after the draw, which may have just flipped the bit for a new cycle.
    checked[static_cast<std::size_t>(last)] = !freeBit;
    drawn.push_back(last);
  }
  return drawn;
}

TEST(CycleDrawTest, EveryCycleShowsEachEntryOnceAndNeverTheSameTwiceInARow) {
  for (int entries : {2, 3, 5}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(::testing::Message() << entries << " entries, seed " << seed);
      const std::vector<int> drawn = drawMany(entries, entries * 10, seed);
      for (std::size_t cycle = 0; cycle < drawn.size(); cycle += static_cast<std::size_t>(entries)) {
        const std::set<int> seen(drawn.begin() + static_cast<long>(cycle),
                                 drawn.begin() + static_cast<long>(cycle) + entries);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(entries));
      }
      for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i], drawn[i - 1]);  // also across the boundary between cycles
      }
    }
  }
}

TEST(CycleDrawTest, TwoEntriesAlternate) {
  const std::vector<int> drawn = drawMany(2, 8, 7);
  // With two entries and no repeats in a row, each index must return two draws later.
  for (std::size_t i = 2; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i], drawn[i - 2]);
  }
}

TEST(CycleDrawTest, DegenerateSetsNeverHang) {
  rw::Random random(3);
  bool freeBit = false;
  // An empty set has no valid index, so callers must be ready for -1.
  EXPECT_EQ(drawCycleIndex(random, {}, freeBit, -1), -1);
  // The only entry is both marked and last shown, yet it is returned.
  EXPECT_EQ(drawCycleIndex(random, {true}, freeBit, 0), 0);
  // Marks edited from outside so that only the last shown entry is free: another one is taken.
  freeBit = false;
  EXPECT_EQ(drawCycleIndex(random, {true, false, true}, freeBit, 1), 0);
}

}  // namespace
}  // namespace ringway::testing
