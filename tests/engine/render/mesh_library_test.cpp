/*
 * Checks two things about meshes: how the library files them under names, and how mergeCopies
 * joins several placed copies of one mesh into a single one. The first test drives one library
 * through refusal, adding, replacing and removal, so its later steps depend on the entry left by
 * the earlier ones. The second merges three placements of a vehicle body and checks index ranges
 * and extents, not exact vertices.
 */
#include "engine/render/mesh_library.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace ringway::testing {
namespace {

TEST(MeshLibraryTest, AddsReplacesAndRefusesMeshesByName) {
  rw::render::MeshLibrary library;
  EXPECT_EQ(library.add("", rw::render::buildBox()), nullptr) << "a mesh needs a name";
  EXPECT_EQ(library.add("empty", rw::render::MeshData{}), nullptr) << "and triangles";
  const auto first = library.add("tree", rw::render::buildBox());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(library.find("tree"), first);
  const auto second = library.add("tree", rw::render::buildCylinder());
  EXPECT_NE(second, first) << "new data under the name, so the renderer uploads it again";
  EXPECT_EQ(library.find("tree"), second);
  EXPECT_TRUE(library.remove("tree"));
  EXPECT_EQ(library.find("tree"), nullptr);
}

// Merged copies keep one range per material: each sub-mesh holds that part of every copy and
// only the vertices it uses.
TEST(MeshLibraryTest, MergedCopiesKeepEachSubMeshWholeAndPlaceEveryCopy) {
  const rw::render::MeshData body = rw::render::buildVehicleBody("Coupe");
  ASSERT_GE(body.subMeshes.size(), 2U);
  const std::vector<glm::mat4> places{glm::mat4(1.0F), glm::translate(glm::mat4(1.0F), {10.0F, 0.0F, 0.0F}),
                                      glm::translate(glm::mat4(1.0F), {0.0F, 0.0F, -10.0F})};
  const rw::render::MeshData merged = rw::render::mergeCopies(body, places);
  ASSERT_EQ(merged.subMeshes.size(), body.subMeshes.size());
  std::uint32_t next = 0;
  for (std::size_t sub = 0; sub < body.subMeshes.size(); ++sub) {
    // Ranges must follow each other without gaps, in the body's order: with body counts of 30 and
    // 12, say, they would start at 0 and 90 and hold 90 and 36 indices.
    EXPECT_EQ(merged.subMeshes[sub].firstIndex, next);
    EXPECT_EQ(merged.subMeshes[sub].indexCount, body.subMeshes[sub].indexCount * 3);
    next += merged.subMeshes[sub].indexCount;
  }
  EXPECT_EQ(merged.indices.size(), body.indices.size() * 3);
  EXPECT_LE(merged.vertices.size(), body.vertices.size() * 3);
  float farthestX = -1e9F;
  float nearestZ = 1e9F;
  for (const rw::render::Vertex& v : merged.vertices) {
    farthestX = std::max(farthestX, v.position.x);
    nearestZ = std::min(nearestZ, v.position.z);
  }
  // The copy shifted by 10 along x passes 9 as long as the body reaches beyond -1 on that axis, so
  // no exact body size is needed.
  EXPECT_GT(farthestX, 9.0F);
  EXPECT_LT(nearestZ, -9.0F);
}

}  // namespace
}  // namespace ringway::testing
