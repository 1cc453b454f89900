/*
 * Generates ground and wall geometry as mesh data: a height-sampled terrain grid, flat strips
 * along the road's edges, and round walls that face inward. Each builder works from its arguments
 * alone and returns a new mesh, keeping nothing between calls. Triangles are wound to agree with
 * the stored normals, up for the ground and toward the centre for walls, so a change to vertex
 * order needs a matching change to the indices.
 */
#include "content/world/ground_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace ringway::content {
namespace {

/// Below the road strips (whose top is 0.02 above the ground) and the shoulders, so that the
/// three never fight over the same depth.
constexpr float FlatLand = -0.03F;
// With the lift of up to 0.006 added per stretch, the shoulders lie between -0.005 and 0.001:
// above the flat land at -0.03 and under the road's top at 0.02. A larger lift has to stay inside
// that gap.
constexpr float ShoulderHeight = -0.005F;

// The corners must run round the quad in order, since it is split into triangles 0-1-2 and 0-2-3.
// Their direction decides which side is the front; `normal` is stored as given and does not affect
// the winding.
void addQuad(rw::render::MeshData& mesh, const std::array<glm::vec3, 4>& corners,
             const std::array<glm::vec2, 4>& uvs, glm::vec3 normal) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::size_t i = 0; i < 4; ++i) {
    mesh.vertices.push_back({corners[i], normal, uvs[i]});
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

rw::render::MeshData buildTerrain(const GroundShape& ground, float margin, int cells, float tile) {
  cells = std::clamp(cells, 2, 512);
  const glm::vec2 low = ground.boundsMin() - glm::vec2(margin);
  const glm::vec2 high = ground.boundsMax() + glm::vec2(margin);
  // The squares stretch with the bounding box, so x and z steps can differ. A road box 480 wide
  // with a margin of 900 and 96 cells gives (480 + 1800) / 96 = 23.75 per square.
  const glm::vec2 step = (high - low) / static_cast<float>(cells);
  const int side = cells + 1;
  // One height per grid corner, row by row along z, sampled before any vertex is made because each
  // normal needs the neighbours on all four sides.
  std::vector<float> heights(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      const glm::vec2 p = low + glm::vec2(static_cast<float>(x), static_cast<float>(z)) * step;
      heights[(static_cast<std::size_t>(z) * static_cast<std::size_t>(side)) + static_cast<std::size_t>(x)] =
          ground.height(p);
    }
  }
  // Clamping lets the normals ask for neighbours one step outside the grid; at the border they get
  // the border's own height.
  auto at = [&](int x, int z) {
    x = std::clamp(x, 0, cells);
    z = std::clamp(z, 0, cells);
    return heights[(static_cast<std::size_t>(z) * static_cast<std::size_t>(side)) +
                   static_cast<std::size_t>(x)];
  };
  rw::render::MeshData mesh;
  mesh.vertices.reserve(heights.size());
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      const glm::vec2 p = low + glm::vec2(static_cast<float>(x), static_cast<float>(z)) * step;
      const float h = at(x, z);
      // The slope is taken across two squares and the normal leans away from the rise: heights 4
      // on the left and 6 on the right with a step of 10 give x = (4 - 6) / 20 = -0.1. It uses the
      // sampled heights, not the lowered `FlatLand`, so the small drop does not bend the shading.
      const glm::vec3 normal = glm::normalize(glm::vec3((at(x - 1, z) - at(x + 1, z)) / (2.0F * step.x), 1.0F,
                                                        (at(x, z - 1) - at(x, z + 1)) / (2.0F * step.y)));
      mesh.vertices.push_back({{p.x, h > 0.0F ? h : FlatLand, p.y}, normal, p / tile});
    }
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Relies on the vertices having been pushed in the same row order as `heights`: `b` is the
      // next corner along x and `c` the same corner one row further along z.
      const auto a = static_cast<std::uint32_t>(z * side + x);
      const auto b = a + 1;
      const auto c = a + static_cast<std::uint32_t>(side);
      const auto d = c + 1;
      // Counter-clockwise seen from above (+y): x runs right and z forward.
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
  mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
  return mesh;
}

rw::render::MeshData buildRoadEdges(const TaskLevelData& level, float shoulder, float kerbWidth,
                                    float kerbTile) {
  rw::render::MeshData shoulders;
  rw::render::MeshData kerbs;
  const float half = level.roadWidth * 0.5F;
  const glm::vec3 up(0.0F, 1.0F, 0.0F);
  for (std::size_t i = 0; i + 1 < level.road.size(); ++i) {
    const glm::vec2 a2 = level.road[i];
    const glm::vec2 b2 = level.road[i + 1];
    const float length = glm::length(b2 - a2);
    // Near-coincident road points have no usable direction, and dividing by their distance could
    // give NaN.
    if (length < 0.01F) {
      continue;
    }
    const glm::vec2 along = (b2 - a2) / length;
    const glm::vec2 right(along.y, -along.x);
    // Overlap the next stretch as the road pieces do, so the bends have no gaps.
    const glm::vec2 a = a2 - along * (half * 0.25F);
    const glm::vec2 b = b2 + along * (half * 0.25F);
    // Counts the overlap at both ends. With a road 12 wide each end grows by 1.5, so a 40 m
    // stretch at a tile of 4 repeats (40 + 3) / 4 = 10.75 times.
    const float v = (length + half * 0.5F) / kerbTile;
    // Each stretch a hair above the one before, so overlapping ends do not flicker.
    const float lift = static_cast<float>(i % 4) * 0.002F;
    for (const float side : {-1.0F, 1.0F}) {
      // The kerb straddles the road's edge: with a half width of 6 and a kerb of 0.6 it covers 5.7
      // to 6.3, and the dirt carries on from 6.3.
      const glm::vec2 inner = right * side * (half - kerbWidth * 0.5F);
      const glm::vec2 outer = right * side * (half + kerbWidth * 0.5F);
      const glm::vec2 far = right * side * (half + shoulder);
      auto v3 = [](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
      const float kerbTop = 0.06F + lift;
      // Inner edge, far end, outer edge: counter-clockwise seen from above on the right side;
      // the left side's mirror image runs the other way round.
      std::array<glm::vec3, 4> top{v3(a + inner, kerbTop), v3(b + inner, kerbTop), v3(b + outer, kerbTop),
                                   v3(a + outer, kerbTop)};
      std::array<glm::vec2, 4> topUv{glm::vec2(0.0F, 0.0F), glm::vec2(0.0F, v), glm::vec2(1.0F, v),
                                     glm::vec2(1.0F, 0.0F)};
      const float y = ShoulderHeight + lift;
      std::array<glm::vec3, 4> dirt{v3(a + outer, y), v3(b + outer, y), v3(b + far, y), v3(a + far, y)};
      const float u = shoulder / kerbTile;
      std::array<glm::vec2, 4> dirtUv{glm::vec2(0.0F, 0.0F), glm::vec2(0.0F, v), glm::vec2(u, v),
                                      glm::vec2(u, 0.0F)};
      if (side < 0.0F) {
        // Exchanging corners 1 and 3 reverses the loop while 0 and 2 stay put. The texture
        // coordinates must be swapped along with them, or the pattern would turn on the left side.
        std::swap(top[1], top[3]);
        std::swap(topUv[1], topUv[3]);
        std::swap(dirt[1], dirt[3]);
        std::swap(dirtUv[1], dirtUv[3]);
      }
      addQuad(kerbs, top, topUv, up);
      addQuad(shoulders, dirt, dirtUv, up);
    }
  }
  rw::render::MeshData mesh;
  // The part numbers fix the order of the materials: `LevelDressing` hands over the shoulder's
  // first and the kerb's second.
  rw::render::appendPart(mesh, shoulders, 0, glm::mat4(1.0F));
  rw::render::appendPart(mesh, kerbs, 1, glm::mat4(1.0F));
  return mesh;
}

}  // namespace ringway::content

namespace ringway::content {

rw::render::MeshData buildRoundWall(float radius, float height, int segments, float tile,
                                    WallWindows windows) {
  segments = std::max(segments, 3);
  rw::render::MeshData mesh;
  const float around = 2.0F * glm::pi<float>() * radius / tile;
  const float safeHeight = std::max(height, 1e-3F);
  const float bottom = std::clamp(windows.bottom, 0.0F, height);
  // Bounded below by the clamped `bottom`, so a top under the bottom gives an empty opening and a
  // closed wall. In a wall 4 high, 1 to 9 becomes 1 to 4.
  const float top = std::clamp(windows.top, bottom, height);
  // One quad of segment `i` from height `from` to `to`; each has its own corners, so that an
  // opening's edges stay sharp.
  const auto band = [&](int i, float from, float to) {
    // An opening that reaches the floor or the wall's top leaves nothing on that side, and no flat
    // quad is added for it.
    if (to <= from) {
      return;
    }
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const int side : {i, i + 1}) {
      const float t = static_cast<float>(side) / static_cast<float>(segments);
      const float angle = t * 2.0F * glm::pi<float>();
      const glm::vec3 out(std::sin(angle), 0.0F, std::cos(angle));
      // Texture v follows the height in the whole wall, so the picture carries on across an
      // opening: the lower piece of a wall 4 high, cut at 1, ends at v = 0.25.
      mesh.vertices.push_back(
          {out * radius + glm::vec3(0.0F, from, 0.0F), -out, {t * around, from / safeHeight}});
      mesh.vertices.push_back(
          {out * radius + glm::vec3(0.0F, to, 0.0F), -out, {t * around, to / safeHeight}});
    }
    // Counter-clockwise seen from the centre, where the normals point.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  };
  for (int i = 0; i < segments; ++i) {
    // `every` is tested first because a remainder by 0 is undefined. With 12 segments and `every`
    // 3, segments 0, 3, 6 and 9 are open.
    if (windows.every > 0 && i % windows.every == 0 && top > bottom) {
      band(i, 0.0F, bottom);
      band(i, top, height);
    } else {
      band(i, 0.0F, height);
    }
  }
  mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
  return mesh;
}

}  // namespace ringway::content

namespace ringway::content {

rw::render::MeshData buildRoundWall(float radius, float height, int segments, float tile) {
  segments = std::max(segments, 3);
  rw::render::MeshData mesh;
  const float around = 2.0F * glm::pi<float>() * radius / tile;
  // The last pair of vertices repeats the first position with u at its full value; sharing the
  // first pair would run the texture backwards across the closing segment.
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float angle = t * 2.0F * glm::pi<float>();
    const glm::vec3 out(std::sin(angle), 0.0F, std::cos(angle));
    mesh.vertices.push_back({out * radius, -out, {t * around, 0.0F}});
    mesh.vertices.push_back({out * radius + glm::vec3(0.0F, height, 0.0F), -out, {t * around, 1.0F}});
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    // Counter-clockwise seen from the centre, where the normals point.
    mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
  }
  mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
  return mesh;
}

}  // namespace ringway::content
