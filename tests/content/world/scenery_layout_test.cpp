// Roadside scenery of every shipped level: never on the road, in a ring's path or on the start
// and finish, and the same from one run to the next.
#include "content/world/scenery_layout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/world/ground_meshes.hpp"
#include "content/world/ground_shape.hpp"
#include "game/levels/task_level_data.hpp"

namespace ringway::content {
namespace {

// Loads the shipped level file once, on first use, and runs the scenery and ground generators over
// its levels. One test builds a GroundShape for each level, places scenery on it and measures each
// piece against the raw road points, rings and finish. Another repeats the placement for a single
// level and compares the two results, and the last probes land heights and the winding of the
// generated meshes. The tests share only the cached level list, which they read through const
// references that stay valid until the program ends.
const std::vector<TaskLevelData>& shippedLevels() {
  static const TaskLevelsResult levels =
      loadTaskLevels(std::string(RINGWAY_SOURCE_DIR) + "/assets/levels/task_levels.xml");
  return levels.levels;
}

TEST(SceneryLayoutTest, NothingStandsOnTheRoadOrInARingsPathInAnyLevel) {
  const std::vector<TaskLevelData>& levels = shippedLevels();
  // A list that came back empty would let the loops below pass without checking anything, so the
  // count is settled first. Adding a level to the file means changing this number.
  ASSERT_EQ(levels.size(), 50U);
  const SceneryClearance clearance;
  for (const TaskLevelData& level : levels) {
    const GroundShape ground(level);
    const std::vector<SceneryPlacement> scenery = placeScenery(level, ground);
    EXPECT_GT(scenery.size(), 100U) << "level " << level.number << " has a bare roadside";
    for (const SceneryPlacement& p : scenery) {
      // The second component holds world z, not height; the road points and the ground functions
      // use the same flat layout.
      const glm::vec2 at(p.position.x, p.position.z);
      // A piece counts as a circle on the ground. A radius of 1.5 at scale 2 gives a footprint of
      // 3, and beside a road 8 wide its centre must then be at least 4 + 3 = 7 from each road
      // segment.
      const float footprint = sceneryRadius(p.kind) * p.scale;
      // Checked against the road pieces themselves, not through the layout's own helper.
      for (std::size_t i = 0; i + 1 < level.road.size(); ++i) {
        ASSERT_GE(distanceToSegment(at, level.road[i], level.road[i + 1]), level.roadWidth * 0.5F + footprint)
            << "level " << level.number << ": " << sceneryModelFile(p.kind) << " at " << at.x << ", " << at.y
            << " stands on road piece " << i;
      }
      for (std::size_t r = 0; r < level.rings.size(); ++r) {
        const glm::vec2 ring(level.rings[r].position.x, level.rings[r].position.z);
        ASSERT_GE(glm::length(at - ring), clearance.ring + footprint)
            << "level " << level.number << ": " << sceneryModelFile(p.kind) << " in the path of ring " << r;
      }
      const glm::vec2 finish(level.destination.center.x, level.destination.center.z);
      ASSERT_GE(glm::length(at - finish), clearance.endpoints + footprint) << "level " << level.number;
      EXPECT_FLOAT_EQ(p.position.y, ground.height(at)) << "scenery stands on the land";
      ASSERT_GE(p.draw, 0.0F);
      ASSERT_LT(p.draw, 1.0F);
    }
  }
}

TEST(SceneryLayoutTest, ALevelAlwaysGetsTheSameScenery) {
  const TaskLevelData& level = shippedLevels().at(6);
  const GroundShape ground(level);
  const std::vector<SceneryPlacement> first = placeScenery(level, ground);
  const std::vector<SceneryPlacement> second = placeScenery(level, ground);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Compared without a tolerance: repeating the same calculation must give identical floats, so
    // even a tiny drift counts as a different layout.
    EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(first[i].draw, second[i].draw);
  }
}

TEST(GroundShapeTest, TheLandIsFlatBesideTheRoadAndRisesTowardTheHorizon) {
  const TaskLevelData& level = shippedLevels().front();
  const GroundShape ground(level);
  const glm::vec2 a = level.road[1];
  const glm::vec2 b = level.road[2];
  // Swapping the components and negating one turns the road's direction by a right angle: a road
  // from (0, 0) to (0, 10) gives (10, 0), normalized to (1, 0). The two road points must differ,
  // or there is no direction to normalize.
  const glm::vec2 across = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
  EXPECT_EQ(ground.height((a + b) * 0.5F), 0.0F);
  EXPECT_EQ(ground.height((a + b) * 0.5F + across * (ground.flatWidth() - 0.5F)), 0.0F);
  const glm::vec2 far = ground.boundsMax() + glm::vec2(700.0F);
  EXPECT_GT(ground.height(far), 25.0F);

  // The land's mesh faces up and stays just below the road on the flat.
  const rw::render::MeshData land = buildTerrain(ground, 300.0F, 16);
  ASSERT_FALSE(land.indices.empty());
  for (std::size_t i = 0; i < land.indices.size(); i += 3) {
    const glm::vec3 p0 = land.vertices[land.indices[i]].position;
    const glm::vec3 p1 = land.vertices[land.indices[i + 1]].position;
    const glm::vec3 p2 = land.vertices[land.indices[i + 2]].position;
    // For corners (0,0,0), (0,0,1) and (1,0,0) the cross product is (0,1,0), which points up.
    // Swapping the last two would give -1, and a triangle with no area gives 0, so both fail.
    ASSERT_GT(glm::cross(p1 - p0, p2 - p0).y, 0.0F) << "triangle " << i / 3 << " faces down";
  }
  const rw::render::MeshData edges = buildRoadEdges(level);
  ASSERT_EQ(edges.subMeshes.size(), 2U);
  for (std::size_t i = 0; i < edges.indices.size(); i += 3) {
    const glm::vec3 p0 = edges.vertices[edges.indices[i]].position;
    const glm::vec3 p1 = edges.vertices[edges.indices[i + 1]].position;
    const glm::vec3 p2 = edges.vertices[edges.indices[i + 2]].position;
    ASSERT_GT(glm::cross(p1 - p0, p2 - p0).y, 0.0F) << "edge triangle " << i / 3 << " faces down";
  }
}

}  // namespace
}  // namespace ringway::content
