/*
 * Lays out a level's scenery by walking its road stretch by stretch and proposing buildings,
 * fences, signs and scattered plants and rocks. Each proposal goes to one `Placer`, which drops it
 * if it stands too close to something that must stay clear and otherwise records it; nothing is
 * retried elsewhere. One random sequence, seeded by the level's number, feeds the choices, so
 * adding, removing or reordering a draw shifts what follows. Within a stretch the building is
 * tried first so that the later objects keep clear of it.
 */
#include "content/world/scenery_layout.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>

namespace ringway::content {
namespace {

struct KindInfo {
  std::string_view file;
  float radius;
};

// Indexed by the value of `SceneryKind`, so the rows must follow the enum's order, and a new kind
// needs its row here. The radius is the footprint at scale 1.
constexpr std::array<KindInfo, 8> Kinds{{
    {"pine.glb", 2.0F},
    {"broadleaf.glb", 2.6F},
    {"bush.glb", 1.5F},
    {"boulder.glb", 1.3F},
    {"house.glb", 5.5F},
    {"barn.glb", 7.5F},
    {"fence.glb", 2.2F},
    {"road_sign.glb", 0.6F},
}};

/// The share of each kind among the scattered objects, per terrain (pines, broadleaves, bushes,
/// boulders).
struct Mix {
  float pine;
  float broadleaf;
  float bush;
  float boulder;
};

// Each mix adds up to 1, as the picking in `placeScenery` expects. A terrain not named here gets
// the last one.
Mix mixFor(const std::string& terrain) {
  if (terrain == "snow") {
    return {0.7F, 0.0F, 0.1F, 0.2F};
  }
  if (terrain == "sand") {
    return {0.05F, 0.1F, 0.35F, 0.5F};
  }
  if (terrain == "asphalt") {
    return {0.2F, 0.45F, 0.25F, 0.1F};
  }
  return {0.3F, 0.4F, 0.2F, 0.1F};
}

// Holds references to the level and the ground, so both must outlive it. It keeps buildings in a
// second list because they are the only placed objects that later ones are tested against; trees
// and bushes may overlap each other.
class Placer {
 public:
  Placer(const TaskLevelData& level, const GroundShape& ground, const SceneryClearance& clearance)
      : level_(level),
        ground_(ground),
        clearance_(clearance),
        random_(static_cast<std::uint32_t>(level.number) * 2654435761U + 17U) {}

  float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  /// Adds the object when its footprint keeps clear of the road, the rings, the start, the finish
  /// and the buildings already placed.
  bool tryPlace(SceneryKind kind, glm::vec2 at, float heading, float scale) {
    const float radius = sceneryRadius(kind) * scale;
    // Measured from the centre line to the object's edge: a pine at scale 1.3 has radius 2.6, so
    // on a road 12 wide with a `roadEdge` of 3 it must stand at least 6 + 3 + 2.6 = 11.6 away.
    if (ground_.roadDistance(at) < level_.roadWidth * 0.5F + clearance_.roadEdge + radius) {
      return false;
    }
    for (const GroundPose& ring : level_.rings) {
      if (glm::length(at - glm::vec2(ring.position.x, ring.position.z)) < clearance_.ring + radius) {
        return false;
      }
    }
    const glm::vec2 start(level_.start.position.x, level_.start.position.z);
    const glm::vec2 finish(level_.destination.center.x, level_.destination.center.z);
    if (glm::length(at - start) < clearance_.endpoints + radius ||
        glm::length(at - finish) < clearance_.endpoints + radius) {
      return false;
    }
    for (const glm::vec3& n : level_.nitros) {
      if (glm::length(at - glm::vec2(n.x, n.z)) < clearance_.ring * 0.5F + radius) {
        return false;
      }
    }
    for (const Volume& hazard : level_.hazards) {
      if (glm::length(at - glm::vec2(hazard.center.x, hazard.center.z)) < 4.0F + radius) {
        return false;
      }
    }
    for (const SceneryPlacement& big : buildings_) {
      if (glm::length(at - glm::vec2(big.position.x, big.position.z)) <
          sceneryRadius(big.kind) + radius + 2.0F) {
        return false;
      }
    }
    // The last value is the object's `draw`, which `LevelDressing` compares with the scenery
    // density. As it is fixed here, a lower density keeps a subset of what a higher one shows,
    // without moving anything.
    SceneryPlacement placement{kind, {at.x, ground_.height(at), at.y}, heading, scale, uniform(0.0F, 1.0F)};
    if (kind == SceneryKind::House || kind == SceneryKind::Barn) {
      // Buildings stay in every quality level: they are few and the eye expects them.
      placement.draw = 0.0F;
      buildings_.push_back(placement);
    }
    out_.push_back(placement);
    return true;
  }

  std::vector<SceneryPlacement> take() { return std::move(out_); }

 private:
  const TaskLevelData& level_;
  const GroundShape& ground_;
  SceneryClearance clearance_;
  std::mt19937 random_;
  std::vector<SceneryPlacement> out_;
  std::vector<SceneryPlacement> buildings_;
};

// Degrees about the vertical, 0 along +z and 90 along +x.
float headingOf(glm::vec2 along) {
  return glm::degrees(std::atan2(along.x, along.y));
}

}  // namespace

std::string_view sceneryModelFile(SceneryKind kind) {
  return Kinds[static_cast<std::size_t>(kind)].file;
}

float sceneryRadius(SceneryKind kind) {
  return Kinds[static_cast<std::size_t>(kind)].radius;
}

std::vector<SceneryPlacement> placeScenery(const TaskLevelData& level, const GroundShape& ground,
                                           const SceneryClearance& clearance) {
  Placer placer(level, ground, clearance);
  const Mix mix = mixFor(level.terrain);
  const float halfRoad = level.roadWidth * 0.5F;
  const std::vector<glm::vec2>& road = level.road;

  for (std::size_t i = 0; i + 1 < road.size(); ++i) {
    const glm::vec2 a = road[i];
    const glm::vec2 b = road[i + 1];
    const float length = glm::length(b - a);
    // Also keeps the division below away from zero.
    if (length < 1.0F) {
      continue;
    }
    const glm::vec2 along = (b - a) / length;
    const glm::vec2 across(along.y, -along.x);
    const float heading = headingOf(along);

    // Farm buildings set back from a few stretches, facing the road.
    if (level.terrain != "snow" && placer.uniform(0.0F, 1.0F) < 0.35F) {
      const float side = placer.uniform(0.0F, 1.0F) < 0.5F ? -1.0F : 1.0F;
      const SceneryKind kind = placer.uniform(0.0F, 1.0F) < 0.7F ? SceneryKind::House : SceneryKind::Barn;
      const glm::vec2 at = a + along * (length * placer.uniform(0.3F, 0.7F)) +
                           across * side * (halfRoad + placer.uniform(22.0F, 45.0F));
      // Turns the object's +z toward the road: beside a stretch along +z, a building on the +x
      // side gets -90 and so looks along -x.
      placer.tryPlace(kind, at, heading + (side > 0.0F ? -90.0F : 90.0F), 1.0F);
    }

    // A fence along one side of every other straight, a little back from the verge.
    if (i % 2 == 1 && level.terrain != "sand") {
      // Only odd stretches get here, and halving the index makes the sides alternate: 1 on the
      // right, 3 on the left, 5 on the right.
      const float side = (i / 2) % 2 == 0 ? 1.0F : -1.0F;
      const float offset = halfRoad + 7.0F;
      // Leaves 8 m free at both ends. A 30 m stretch is tried at 8, 12.2, 16.4 and 20.6; the next,
      // 24.8, would come too near the end.
      for (float s = 8.0F; s + 8.0F < length; s += 4.2F) {
        placer.tryPlace(SceneryKind::Fence, a + along * s + across * side * offset, heading + 90.0F, 1.0F);
      }
    }

    // A warning sign before a sharp bend, on the outside.
    if (i + 2 < road.size()) {
      const glm::vec2 next = glm::normalize(road[i + 2] - b);
      const float turn = along.x * next.y - along.y * next.x;  // > 0: the road bends left
      // `turn` is the sine of the angle between the two directions, so a bend of 20 degrees (0.34)
      // gets no sign and one of 21 (0.36) does.
      if (std::abs(turn) > 0.35F) {
        const float side = turn > 0.0F ? 1.0F : -1.0F;
        placer.tryPlace(SceneryKind::Sign, b - along * 30.0F + across * side * (halfRoad + 3.5F),
                        heading + 180.0F, 1.0F);
      }
    }

    // Belts of trees, bushes and rocks on both sides: dense near the verge, thinning out.
    const int scattered = static_cast<int>(length * 0.3F);
    // These are tries, not objects: 100 m gives 30, fewer of which may survive `tryPlace`. Even
    // and odd tries take opposite sides.
    for (int k = 0; k < scattered; ++k) {
      const float side = k % 2 == 0 ? 1.0F : -1.0F;
      // The power pulls the draws toward the road: 0.5 becomes about 0.33, so half of the tries
      // fall within some 36 m of the belt's inner edge instead of 55.
      const float distance = halfRoad + 8.0F + std::pow(placer.uniform(0.0F, 1.0F), 1.6F) * 110.0F;
      const glm::vec2 at = a + along * placer.uniform(0.0F, length) + across * side * distance;
      const float pick = placer.uniform(0.0F, 1.0F);
      SceneryKind kind = SceneryKind::Boulder;
      // The shares are stacked along 0 to 1, and boulders take what is left. With 0.3, 0.4 and
      // 0.2, a pick of 0.6 is a broadleaf, 0.75 a bush and 0.95 a boulder.
      if (pick < mix.pine) {
        kind = SceneryKind::Pine;
      } else if (pick < mix.pine + mix.broadleaf) {
        kind = SceneryKind::Broadleaf;
      } else if (pick < mix.pine + mix.broadleaf + mix.bush) {
        kind = SceneryKind::Bush;
      }
      placer.tryPlace(kind, at, placer.uniform(0.0F, 360.0F), placer.uniform(0.75F, 1.3F));
    }
  }
  return placer.take();
}

}  // namespace ringway::content
