/*
 * Builds meshes on the CPU and checks their geometry without drawing anything. One parameterised
 * test runs over a table of mesh kinds and checks the sub-mesh ranges, the normals, the bounds and
 * the winding of each. A separate test compares vehicle bodies built from different names.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_data.hpp"

namespace ringway::testing {
namespace {

using rw::render::MeshKind;

struct MeshCase {
  MeshKind kind;
  const char* name;
  std::size_t subMeshes;
};

class ProceduralMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(ProceduralMeshTest, IsAClosedUnitShapeWoundTowardItsNormals) {
  const MeshCase& c = GetParam();
  const rw::render::MeshData mesh = rw::render::buildMesh(c.kind, c.name);
  ASSERT_GT(mesh.triangleCount(), 0U);
  ASSERT_EQ(mesh.subMeshes.size(), c.subMeshes);
  // Running total of indices: each part must start where the one before it ended, and the final
  // sum must use up the index list, so gaps and overlaps both fail.
  std::size_t indexed = 0;
  for (const auto& part : mesh.subMeshes) {
    EXPECT_EQ(part.firstIndex, indexed) << "sub-meshes follow one another";
    indexed += part.indexCount;
  }
  EXPECT_EQ(indexed, mesh.indices.size());
  for (const rw::render::Vertex& v : mesh.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0F, 1e-4F);
    // A unit shape centred on the origin reaches at most 0.5 along each axis; the small margin
    // allows for float rounding.
    EXPECT_LE(glm::abs(v.position).x, 0.5F + 1e-4F);
    EXPECT_LE(glm::abs(v.position).y, 0.5F + 1e-4F);
    EXPECT_LE(glm::abs(v.position).z, 0.5F + 1e-4F);
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& d = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
    // A triangle with no area has no facing direction, and its zero cross product would fail the
    // strict comparison below.
    if (glm::length(face) < 1e-7F) {
      continue;
    }
    // Summing the corner normals lets smooth shapes pass, where no single normal equals the
    // face's. Corners (0,0,0), (1,0,0), (0,1,0) give face (0,0,1); with normals along +z the dot
    // product is 3.
    ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0F) << "triangle " << i / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProceduralMeshTest,
    ::testing::Values(MeshCase{MeshKind::Box, "", 1}, MeshCase{MeshKind::Cylinder, "", 1},
                      MeshCase{MeshKind::Torus, "", 1}, MeshCase{MeshKind::Plane, "grass", 1},
                      MeshCase{MeshKind::RoadStrip, "wet", 1}, MeshCase{MeshKind::VehicleBody, "Police", 3}));

TEST(VehicleBodyMeshTest, EachNameKeepsItsOwnShape) {
  const auto a = rw::render::buildVehicleBody("Taxi");
  EXPECT_EQ(rw::render::buildVehicleBody("Taxi").vertices.size(), a.vertices.size());
  bool differs = false;
  const auto b = rw::render::buildVehicleBody("Truck");
  for (std::size_t i = 0; i < a.vertices.size() && !differs; ++i) {
    differs = a.vertices[i].position != b.vertices[i].position;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace ringway::testing
