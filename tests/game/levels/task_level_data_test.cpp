/*
 * Assembles level files from small XML fragments and checks what the parser reads, or which level
 * and field its error names. Parsing is all or nothing: a failed result carries an error and no
 * levels, even when an earlier level was good. The last test loads the real level file and
 * measures rings and hazards against the road's centre line.
 */
#include "game/levels/task_level_data.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ringway {
namespace {

// The number defaults to 1 because numbers must follow the order in the file; a second level has
// to pass 2.
std::string level(const std::string& inside, int number = 1) {
  return "<level number=\"" + std::to_string(number) + "\" name=\"L\">" + inside + "</level>";
}

// This and the next three fragments together make the smallest valid level, so dropping or
// altering one leaves a single fault to report.
const std::string Start = R"(<start x="0" z="0" heading="90"/>)";
const std::string Road = R"(<road width="10"><point x="0" z="0"/><point x="0" z="100"/></road>)";
const std::string Ring = R"(<ring x="0" z="50"/>)";
const std::string Destination = R"(<destination x="0" z="100" sx="10" sz="8"/>)";

std::string file(const std::string& levels) {
  return "<levels version=\"1\">" + levels + "</levels>";
}

TEST(TaskLevelDataTest, ReadsEveryPartOfALevel) {
  const auto result =
      parseTaskLevels(file(level(Start + Road + Ring + R"(<ring x="1" y="2" z="80" heading="-45"/>)" +
                                 Destination + R"(<hazard x="20" z="30" sx="3" sz="3"/>)" +
                                 R"(<checkpoint x="0" z="60" sx="10" sz="3"/><nitro x="0" z="20"/>)")));
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.levels.size(), 1U);
  const TaskLevelData& data = result.levels[0];
  EXPECT_EQ(data.number, 1);
  EXPECT_EQ(data.start.heading, 90.0F);
  EXPECT_EQ(data.roadWidth, 10.0F);
  ASSERT_EQ(data.rings.size(), 2U);
  EXPECT_EQ(data.rings[1].position, glm::vec3(1.0F, 2.0F, 80.0F));
  EXPECT_EQ(data.rings[1].heading, -45.0F);
  // The element gives just sx and sz; the height of 4 is supplied by the parser.
  EXPECT_EQ(data.destination.size, glm::vec3(10.0F, 4.0F, 8.0F));
  EXPECT_EQ(data.hazards.size(), 1U);
  EXPECT_EQ(data.checkpoints.size(), 1U);
  EXPECT_EQ(data.nitros.size(), 1U);
  // The level names no terrain, so this is the default.
  EXPECT_EQ(data.terrain, "grass");
}

TEST(TaskLevelDataTest, BadContentNamesTheLevelAndTheField) {
  // Put in front of a faulty level, it shows that the error counts levels correctly and that the
  // good one is not returned.
  const std::string good = level(Start + Road + Ring + Destination);
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"<levels><level", "not a levels file"},
      {"<stages/>", "the root element must be 'levels'"},
      {file(""), "holds no level"},
      {file(good + level(Road + Ring + Destination, 2)), "level 2: element 'start' is missing"},
      {file(level(Start + Ring + Destination)), "level 1: element 'road' is missing"},
      {file(level(Start + R"(<road><point x="0" z="0"/></road>)" + Ring + Destination)),
       "road: needs at least two"},
      {file(level(Start + Road + Destination)), "level 1: needs at least one ring"},
      {file(level(Start + Road + Ring)), "element 'destination' is missing"},
      {file(level(Start + Road + R"(<ring x="0"/>)" + Destination)),
       "level 1, ring 1: attribute 'z' is missing"},
      {file(level(Start + Road + Ring + R"(<ring x="0" z="ten"/>)" + Destination)),
       "level 1, ring 2: attribute 'z' must be a number, got 'ten'"},
      {file(level(Start + Road + R"(<ring x="nan" z="0"/>)" + Destination)),
       "attribute 'x' must be a number"},
      {file(level(Start + Road + R"(<ring x="1e30" z="0"/>)" + Destination)),
       "attribute 'x' must be a number"},
      {file(level(Start + Road + R"(<ring x="4 " z="0"/>)" + Destination)), "got '4 '"},
      {file(level(Start + Road + Ring + Destination + R"(<hazard x="0" z="0" sx="0" sz="1"/>)")),
       "level 1, hazard 1: sizes must be above 0"},
      {file(good + level(Start + Road + Ring + Destination, 3)), "level 2: attribute 'number' must be 2"},
      {file(R"(<level number="1" terrain="lava">)" + Start + Road + Ring + Destination + "</level>"),
       "attribute 'terrain' must be grass, sand, snow or asphalt, got 'lava'"},
  };
  for (const auto& c : cases) {
    const auto result = parseTaskLevels(c.text);
    EXPECT_FALSE(result.ok()) << c.text;
    EXPECT_TRUE(result.levels.empty());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << "got: " << result.error;
  }
}

TEST(TaskLevelDataTest, AMissingFileIsAnErrorNamingIt) {
  const auto result = loadTaskLevels("/nonexistent/levels.xml");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("/nonexistent/levels.xml"), std::string::npos);
}

// Shortest distance from a point to a polyline: the point is projected onto each segment and the
// nearest result wins. Neighbouring points must differ, as the squared segment length is the
// divisor.
float distanceToRoad(const glm::vec2 p, const std::vector<glm::vec2>& road) {
  // Stays infinite for a road of fewer than two points, which has no segment.
  float best = INFINITY;
  for (std::size_t i = 0; i + 1 < road.size(); ++i) {
    const glm::vec2 a = road[i];
    const glm::vec2 ab = road[i + 1] - a;
    // Clamping keeps the projection on the segment. For (3, 104) and a road from (0, 0) to (0,
    // 100), t is 1.04 and becomes 1, so the distance is 5, measured from the end point and not 3
    // from the extended line.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0F, 1.0F);
    best = std::min(best, glm::length(p - (a + t * ab)));
  }
  return best;
}

// The shipped file: 50 levels whose ring chains grow from 3 to 12, every ring on the road, and
// every hazard off it.
TEST(TaskLevelDataTest, TheShippedLevelsAreFiftyPlayableCourses) {
  // The source directory comes from the build, so the test does not depend on where it is run.
  const auto result = loadTaskLevels(std::string(RINGWAY_SOURCE_DIR) + "/assets/levels/task_levels.xml");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.levels.size(), 50U);
  EXPECT_EQ(result.levels.front().rings.size(), 3U);
  EXPECT_GE(result.levels.back().rings.size(), 12U);
  std::size_t previousRings = 0;
  for (const TaskLevelData& data : result.levels) {
    // The count may stay level from one course to the next but must not fall.
    EXPECT_GE(data.rings.size(), previousRings) << "level " << data.number;
    previousRings = data.rings.size();
    for (const GroundPose& ring : data.rings) {
      EXPECT_LT(distanceToRoad({ring.position.x, ring.position.z}, data.road), 0.5F)
          << "level " << data.number;
    }
    for (const Volume& hazard : data.hazards) {
      // Distance from the centre line less half the width is the distance from the road's edge.
      const float clearance =
          distanceToRoad({hazard.center.x, hazard.center.z}, data.road) - data.roadWidth / 2;
      // On a road 10 wide, a centre 8 from the line has a clearance of 3, so the hazard's x size
      // must be below 6.
      EXPECT_GT(clearance, hazard.size.x / 2) << "a hazard on the road in level " << data.number;
    }
  }
}

}  // namespace
}  // namespace ringway
