/*
 * Generates the vertices and triangle indices of simple shapes and joins finished parts into
 * larger meshes. buildMesh() picks the builder for a kind; the builders here fill a fresh MeshData
 * and end with finishSingle(), while appendPart() keeps the sub-mesh ranges itself. Triangles wind
 * counter-clockwise seen from the side their normals face, and the shapes stay within half a unit
 * of the origin on each axis.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_data.hpp"

namespace rw::render {
namespace {

// Replaces the sub-mesh list with one range over the whole index list, so it has to run after the
// last index is added; a box gets start 0 and count 36.
void finishSingle(MeshData& mesh) {
  mesh.subMeshes = {SubMesh{0, static_cast<std::uint32_t>(mesh.indices.size())}};
}

/// A quad from four corners given counter-clockwise seen from the front.
void addQuad(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& normal) {
  // Read before the corners are pushed, so the indices start at this quad's first vertex: the
  // second face of a box has base 4 and adds 4, 5, 6 and 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, {0.0F, 0.0F}});
  mesh.vertices.push_back({b, normal, {1.0F, 0.0F}});
  mesh.vertices.push_back({c, normal, {1.0F, 1.0F}});
  mesh.vertices.push_back({d, normal, {0.0F, 1.0F}});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

MeshData buildBox() {
  MeshData mesh;
  const float h = 0.5F;
  // Each face: corners counter-clockwise seen from outside.
  addQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  addQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  addQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  addQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  addQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  addQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  finishSingle(mesh);
  return mesh;
}

MeshData buildCylinder(int segments) {
  // Fewer than three segments would enclose no volume, and zero would divide by zero in the step
  // below.
  segments = std::max(segments, 3);
  MeshData mesh;
  const float r = 0.5F;
  const float h = 0.5F;
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  // Side: a strip of quads around the x axis.
  for (int i = 0; i <= segments; ++i) {
    const float angle = step * static_cast<float>(i);
    const glm::vec3 radial{0.0F, std::cos(angle), std::sin(angle)};
    // The loop makes one more pair than there are segments: the first and last pairs share a place
    // but carry u 0 and u 1. Reusing the first pair would run the texture backwards across the
    // last quad.
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    mesh.vertices.push_back({glm::vec3(-h, 0.0F, 0.0F) + radial * r, radial, {u, 0.0F}});
    mesh.vertices.push_back({glm::vec3(h, 0.0F, 0.0F) + radial * r, radial, {u, 1.0F}});
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    // The angle rises from +y toward +z, so (a, a+2, a+1) winds counter-clockwise from outside.
    mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  // Caps.
  for (const float side : {-1.0F, 1.0F}) {
    // The caps get vertices of their own, because at the rim their normals point along x while the
    // side's point outward.
    const glm::vec3 normal{side, 0.0F, 0.0F};
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({glm::vec3(side * h, 0.0F, 0.0F), normal, {0.5F, 0.5F}});
    for (int i = 0; i <= segments; ++i) {
      const float angle = step * static_cast<float>(i);
      const glm::vec2 c{std::cos(angle), std::sin(angle)};
      // Maps the rim from -1..1 to 0..1, so the cap shows a disc of the texture around (0.5, 0.5);
      // angle 0 gives (1, 0.5).
      mesh.vertices.push_back({glm::vec3(side * h, c.x * r, c.y * r), normal, c * 0.5F + 0.5F});
    }
    for (int i = 0; i < segments; ++i) {
      const auto a = centre + 1 + static_cast<std::uint32_t>(i);
      // A rising angle is counter-clockwise seen from +x but clockwise seen from -x, so the cap at
      // -x swaps its last two indices to face outward.
      if (side > 0.0F) {
        mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
      } else {
        mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
      }
    }
  }
  finishSingle(mesh);
  return mesh;
}

MeshData buildTorus(int ringSegments, int tubeSegments) {
  ringSegments = std::max(ringSegments, 3);
  tubeSegments = std::max(tubeSegments, 3);
  MeshData mesh;
  const float tube = 0.08F;
  // The tube's centre line runs at 0.42, so with the tube radius of 0.08 the outer edge reaches
  // exactly 0.5.
  const float major = 0.5F - tube;
  for (int i = 0; i <= ringSegments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(ringSegments);
    const float a = u * glm::two_pi<float>();
    const glm::vec3 centre{std::cos(a) * major, std::sin(a) * major, 0.0F};
    const glm::vec3 outward{std::cos(a), std::sin(a), 0.0F};
    for (int j = 0; j <= tubeSegments; ++j) {
      const float v = static_cast<float>(j) / static_cast<float>(tubeSegments);
      const float b = v * glm::two_pi<float>();
      // Angle b turns from the outward direction toward +z. The two directions are perpendicular
      // unit vectors, so the sum has length 1 and serves as both the normal and the offset from
      // the tube's centre.
      const glm::vec3 normal = outward * std::cos(b) + glm::vec3(0.0F, 0.0F, std::sin(b));
      mesh.vertices.push_back({centre + normal * tube, normal, {u, v}});
    }
  }
  // Each ring step stores one vertex more than the tube has segments, for the texture seam. With 8
  // tube segments the stride is 9, so i = 1, j = 2 gives a = 11 and its neighbour on the next ring
  // step b = 20.
  const auto stride = static_cast<std::uint32_t>(tubeSegments + 1);
  for (int i = 0; i < ringSegments; ++i) {
    for (int j = 0; j < tubeSegments; ++j) {
      const std::uint32_t a = static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
      const std::uint32_t b = a + stride;
      mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  finishSingle(mesh);
  return mesh;
}

MeshData buildPlane() {
  // A grid rather than one quad: a ground plane runs far past the camera, and the software
  // rasteriser handles many small triangles much faster than two that reach the horizon.
  constexpr int Cells = 16;
  MeshData mesh;
  for (int row = 0; row <= Cells; ++row) {
    for (int column = 0; column <= Cells; ++column) {
      const float u = static_cast<float>(column) / Cells;
      const float v = static_cast<float>(row) / Cells;
      // Rows run from z = 0.5 to z = -0.5 while the stored v runs from 1 to 0, so texture v rises
      // with z.
      mesh.vertices.push_back({{u - 0.5F, 0.0F, 0.5F - v}, {0.0F, 1.0F, 0.0F}, {u, 1.0F - v}});
    }
  }
  for (int row = 0; row < Cells; ++row) {
    for (int column = 0; column < Cells; ++column) {
      // A row has 17 vertices, one more than its cells: row 1, column 2 gives a = 19 and below =
      // 36.
      const auto a = static_cast<std::uint32_t>(row * (Cells + 1) + column);
      const auto below = a + static_cast<std::uint32_t>(Cells + 1);
      // Seen from above: a, a+1 along +x, below toward -z.
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, below + 1, a, below + 1, below});
    }
  }
  finishSingle(mesh);
  return mesh;
}

MeshData buildRoadStrip() {
  MeshData mesh;
  // The top surface only: a road piece is seen from above.
  addQuad(mesh, {-0.5F, 0.5F, -0.5F}, {-0.5F, 0.5F, 0.5F}, {0.5F, 0.5F, 0.5F}, {0.5F, 0.5F, -0.5F},
          {0, 1, 0});
  // With this corner order addQuad() runs u along z. Taking the coordinates from the position
  // makes u follow x and v follow z: the corner at x = -0.5, z = 0.5 changes from (1, 0) to (0,
  // 1).
  for (Vertex& v : mesh.vertices) {
    v.uv = {v.position.x + 0.5F, v.position.z + 0.5F};
  }
  finishSingle(mesh);
  return mesh;
}

// Adds a transformed copy of the part's geometry to one sub-mesh, ignoring the part's own
// sub-meshes. Indices go to the end of the list, so a sub-mesh's range stays contiguous only when
// its parts are appended before those of a higher sub-mesh.
void appendPart(MeshData& mesh, const MeshData& part, std::size_t subMesh, const glm::mat4& transform) {
  // New sub-meshes start at the current end of the indices: after a box of 36 in sub-mesh 0,
  // sub-mesh 1 starts at 36. A skipped number is left as an empty range.
  while (mesh.subMeshes.size() <= subMesh) {
    mesh.subMeshes.push_back({static_cast<std::uint32_t>(mesh.indices.size()), 0});
  }
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, and
  // the normalize below restores their length. It needs an invertible transform, so no axis may be
  // scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const Vertex& v : part.vertices) {
    mesh.vertices.push_back(
        {glm::vec3(transform * glm::vec4(v.position, 1.0F)), glm::normalize(normalMatrix * v.normal), v.uv});
  }
  for (const std::uint32_t index : part.indices) {
    // The order of the indices is kept, so a mirroring transform reverses the part's winding.
    mesh.indices.push_back(base + index);
  }
  mesh.subMeshes[subMesh].indexCount += static_cast<std::uint32_t>(part.indices.size());
}

// Only vehicle bodies use the mesh name; the other kinds ignore it.
MeshData buildMesh(MeshKind kind, std::string_view meshName) {
  switch (kind) {
    case MeshKind::Box:
      return buildBox();
    case MeshKind::Cylinder:
      return buildCylinder();
    case MeshKind::Torus:
      return buildTorus();
    case MeshKind::Plane:
      return buildPlane();
    case MeshKind::RoadStrip:
      return buildRoadStrip();
    case MeshKind::VehicleBody:
      return buildVehicleBody(meshName);
    case MeshKind::Custom:
      return {};  // made by content, kept in the render world's mesh library
  }
  // Reached only by a value that is none of the cases above, which then shows as a box.
  return buildBox();
}

}  // namespace rw::render
