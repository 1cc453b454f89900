#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.hpp"

namespace rw::render {

struct Vertex {
  glm::vec3 position{0.0F};
  glm::vec3 normal{0.0F, 1.0F, 0.0F};
  glm::vec2 uv{0.0F};
};

/// A range of a mesh's index list drawn with one material slot.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Triangles (counter-clockwise seen from the side the normal points to) in object space. The
/// object's scale gives the real size, so every shape is built at unit size.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// At least one; a renderer with fewer materials than sub-meshes draws the rest with slot 0.
  std::vector<SubMesh> subMeshes;

  [[nodiscard]] std::size_t triangleCount() const { return indices.size() / 3; }
};

/// Unit shapes, centred on the origin unless said otherwise:
/// - box: 1 x 1 x 1;
/// - cylinder: a wheel-like drum, its axis along x, 1 long and 1 across;
/// - torus: a ring in the x-y plane (facing z, so a vehicle driving along z passes through it),
///   1 across its outer edge, the tube 0.16 thick;
/// - plane: 1 x 1 in x-z facing up (+y), texture repeated once;
/// - road strip: 1 wide (x) and 1 long (z), facing up, its top at y = 0.5 so that a thin scale
///   keeps it on the ground; texture v runs along the length;
/// - vehicle body: see `buildVehicleBody`.
[[nodiscard]] MeshData buildMesh(MeshKind kind, std::string_view meshName);

[[nodiscard]] MeshData buildBox();
[[nodiscard]] MeshData buildCylinder(int segments = 24);
[[nodiscard]] MeshData buildTorus(int ringSegments = 32, int tubeSegments = 12);
[[nodiscard]] MeshData buildPlane();
[[nodiscard]] MeshData buildRoadStrip();
/// A car body within the unit box, nose toward +z: sub-mesh 0 the painted body, sub-mesh 1 the
/// cabin glass, sub-mesh 2 the lights. `name` gives each vehicle a proportion of its own (a longer
/// bonnet, a taller cabin), the same every time for the same name.
[[nodiscard]] MeshData buildVehicleBody(std::string_view name);

/// Appends `part` to `mesh` as part of sub-mesh `subMesh` (made when missing); parts of one
/// sub-mesh must be appended one after another.
void appendPart(MeshData& mesh, const MeshData& part, std::size_t subMesh, const glm::mat4& transform);

}  // namespace rw::render
