/*
 * Checks the search that moves the focus from a position in a direction. It returns an index into
 * the button list, or -1 when no button lies that way.
 */
#include "game/interface/pad_focus.hpp"

#include <gtest/gtest.h>

namespace ringway::testing {
namespace {

TEST(PadFocusTest, TheNextButtonIsTheNearestThatWayFavouringThoseInLine) {
  // A row of three and one button above the middle one.
  const std::vector<glm::vec2> buttons{
      {100.0F, 100.0F}, {300.0F, 100.0F}, {500.0F, 100.0F}, {300.0F, 300.0F}};
  EXPECT_EQ(nearestToward({100.0F, 100.0F}, {1.0F, 0.0F}, buttons), 1) << "the next in the row";
  EXPECT_EQ(nearestToward({300.0F, 100.0F}, {0.0F, 1.0F}, buttons), 3);
  // Only the button at (500, 100) is further right, 200 across and 200 down, so it wins although
  // it's off the line.
  EXPECT_EQ(nearestToward({300.0F, 300.0F}, {1.0F, 0.0F}, buttons), 2)
      << "off to the side when nothing is in line";
  EXPECT_EQ(nearestToward({500.0F, 100.0F}, {1.0F, 0.0F}, buttons), -1) << "nothing further right";
  EXPECT_EQ(nearestToward({100.0F, 100.0F}, {-1.0F, 0.0F}, buttons), -1);
}

}  // namespace
}  // namespace ringway::testing
