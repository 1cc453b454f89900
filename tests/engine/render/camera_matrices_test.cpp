#include "engine/render/camera_matrices.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.hpp"

namespace rw::render {
namespace {

glm::vec3 toNdc(const glm::mat4& projection, glm::vec3 cameraSpace) {
  const glm::vec4 clip = projection * glm::vec4(cameraSpace, 1.0F);
  return glm::vec3(clip) / clip.w;
}

TEST(CameraMatricesTest, PerspectiveAndOrthographicCamerasFrameTheirViews) {
  Camera camera;
  camera.nearClip = 1.0F;
  camera.farClip = 100.0F;
  camera.fieldOfView = 90.0F;
  const glm::mat4 perspective = projectionMatrix(camera, 2.0F);
  // At 90 degrees the top edge rises one unit per unit of distance; the sides twice that.
  EXPECT_NEAR(toNdc(perspective, {0.0F, 10.0F, -10.0F}).y, 1.0F, 1e-5F);
  EXPECT_NEAR(toNdc(perspective, {20.0F, 0.0F, -10.0F}).x, 1.0F, 1e-5F);
  EXPECT_NEAR(toNdc(perspective, {0.0F, 0.0F, -1.0F}).z, -1.0F, 1e-5F);

  camera.orthographic = true;
  camera.orthographicSize = 4.0F;
  const glm::mat4 parallel = projectionMatrix(camera, 2.0F);
  // Half the height is the size, at any distance; the width follows the aspect.
  for (const float distance : {2.0F, 50.0F}) {
    EXPECT_NEAR(toNdc(parallel, {0.0F, 4.0F, -distance}).y, 1.0F, 1e-5F);
    EXPECT_NEAR(toNdc(parallel, {-8.0F, 0.0F, -distance}).x, -1.0F, 1e-5F);
  }
  EXPECT_NEAR(toNdc(parallel, {0.0F, 0.0F, -100.0F}).z, 1.0F, 1e-4F);
}

TEST(CameraMatricesTest, ADegenerateOrthographicSizeStillGivesAFiniteMatrix) {
  Camera camera;
  camera.orthographic = true;
  camera.orthographicSize = 0.0F;
  const glm::mat4 m = projectionMatrix(camera, 0.0F);
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      EXPECT_TRUE(std::isfinite(m[c][r]));
    }
  }
}

}  // namespace
}  // namespace rw::render
