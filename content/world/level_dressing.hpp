#pragma once

#include "engine/core/component.hpp"
#include "game/levels/task_level_data.hpp"

namespace ringway::content {

/// Dresses a level's layout when it comes into play: the land with its hills, the road's
/// shoulders and kerbs, the scenery, and the level's time of day as the scene's light. The meshes
/// are built the first time a drawing run shows the level and kept in the render world's mesh
/// library for the rest of the run; runs that do not draw only take the light.
///
/// The scenery is merged into one mesh per kind and per patch of land, so a level of hundreds of
/// objects costs a few dozen draws, and the patches out of view are culled whole. The quality
/// level's scenery density decides how much of it is kept.
class LevelDressing final : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LevelDressing";

  TaskLevelData level;
  /// Side of a patch of land whose scenery is merged into one mesh per kind, metres.
  float patchSize = 220.0F;

  void onEnable() override;

 private:
  void build();

  bool built_ = false;
};

}  // namespace ringway::content
