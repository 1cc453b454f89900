#pragma once

#include "content/world/ground_shape.hpp"
#include "engine/render/mesh_data.hpp"
#include "game/levels/task_level_data.hpp"

namespace ringway::content {

/// The land around a level's road out to `margin` beyond it on every side: a grid of `cells` x
/// `cells` squares following `ground`, its texture repeated every `tile` metres. The flat part
/// sits just below the road's surface.
[[nodiscard]] rw::render::MeshData buildTerrain(const GroundShape& ground, float margin = 900.0F,
                                                int cells = 96, float tile = 9.0F);

/// The dressing of the road's edges: sub-mesh 0 the dirt shoulders beside the road, sub-mesh 1 the
/// red and white kerbs on its edges (texture v along the road, one repeat every `kerbTile`
/// metres).
[[nodiscard]] rw::render::MeshData buildRoadEdges(const TaskLevelData& level, float shoulder = 3.0F,
                                                  float kerbWidth = 0.6F, float kerbTile = 4.0F);

}  // namespace ringway::content

namespace ringway::content {

/// Openings in a round wall: every `every`-th segment (from the first) is open between the
/// heights `bottom` and `top`. `every` 0 leaves the wall closed.
struct WallWindows {
  int every = 0;
  float bottom = 0.0F;
  float top = 0.0F;
};

/// A round wall seen from inside (a showroom's): `radius` from the centre, `height` tall, its
/// texture repeated every `tile` metres around and once up its height, with `windows` cut in it
/// (what lies behind an opening shows through it: the sky, where nothing else is).
[[nodiscard]] rw::render::MeshData buildRoundWall(float radius, float height, int segments, float tile,
                                                  WallWindows windows = {});

}  // namespace ringway::content
