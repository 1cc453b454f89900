#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "content/world/ground_shape.hpp"
#include "game/levels/task_level_data.hpp"

namespace ringway::content {

/// The kinds of roadside scenery, each a model file of its own.
enum class SceneryKind : std::uint8_t { Pine, Broadleaf, Bush, Boulder, House, Barn, Fence, Sign };

inline constexpr std::array<SceneryKind, 8> SceneryKinds{
    SceneryKind::Pine,  SceneryKind::Broadleaf, SceneryKind::Bush,  SceneryKind::Boulder,
    SceneryKind::House, SceneryKind::Barn,      SceneryKind::Fence, SceneryKind::Sign};

/// "pine.glb" and so on.
[[nodiscard]] std::string_view sceneryModelFile(SceneryKind kind);
/// How far an object of this kind reaches from its centre on the ground, at scale 1.
[[nodiscard]] float sceneryRadius(SceneryKind kind);

/// One object beside the road.
struct SceneryPlacement {
  SceneryKind kind = SceneryKind::Pine;
  glm::vec3 position{0.0F};
  /// Degrees about the vertical axis.
  float heading = 0.0F;
  float scale = 1.0F;
  /// A stable draw in [0, 1): the object is shown when the quality level's scenery density is
  /// above it, so a lower level shows a subset of a higher one's scenery.
  float draw = 0.0F;
};

/// Keeps the road, the ring gates and the finish clear: how far from the road's edge and from a
/// gate an object's footprint must stay.
struct SceneryClearance {
  float roadEdge = 2.5F;
  float ring = 16.0F;
  float endpoints = 18.0F;
};

/// The scenery of `level`, from its layout and number only (the same every time): tree belts and
/// bushes, rocks, fences along straights, farm buildings set back from the road and warning signs
/// before bends. The mix follows the level's terrain (pines on snow, rocks on sand). No object's
/// footprint comes within `clearance` of the road, a ring or the start and the finish.
[[nodiscard]] std::vector<SceneryPlacement> placeScenery(const TaskLevelData& level,
                                                         const GroundShape& ground,
                                                         const SceneryClearance& clearance = {});

}  // namespace ringway::content
