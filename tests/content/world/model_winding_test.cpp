// Every shipped model's triangles turn the way their normals point: one turned the other way is
// culled from the side it should be seen from (a car without its side panels, a house without
// its walls).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/gltf/model.hpp"

namespace ringway::content {
namespace {

TEST(ModelWindingTest, EveryTriangleOfEveryShippedModelFacesItsNormal) {
  const std::filesystem::path models = std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets" / "models";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(models)) {
    if (entry.path().extension() != ".glb") {
      continue;
    }
    ++files;
    const auto load = rw::render::gltf::loadModelFile(entry.path());
    ASSERT_TRUE(load.ok()) << load.error;
    for (const rw::render::gltf::ModelMesh& mesh : load.model->meshes) {
      const auto& v = mesh.data.vertices;
      const auto& index = mesh.data.indices;
      int turned = 0;
      for (std::size_t k = 0; k + 2 < index.size(); k += 3) {
        const glm::vec3 a = v[index[k]].position;
        const glm::vec3 face = glm::cross(v[index[k + 1]].position - a, v[index[k + 2]].position - a);
        turned += glm::dot(face, v[index[k]].normal) < 0.0F ? 1 : 0;
      }
      EXPECT_EQ(turned, 0) << entry.path().filename().string() << " mesh " << mesh.name << ": " << turned
                           << " of " << index.size() / 3 << " triangles face away from their normals";
    }
  }
  EXPECT_GE(files, 15);
}

}  // namespace
}  // namespace ringway::content
