/*
 * Checks four reflection helpers against values worked out by hand or by plain geometry. A plane
 * is a vec4 with a unit normal in xyz and an offset in w, so dot(normal, p) + w is the signed
 * distance of p from it. No engine or scene is needed: each test builds its inputs, calls one
 * helper and looks at where points end up.
 */
#include "game/effects/reflection_math.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace ringway::testing {
namespace {

using namespace ringway::reflection;

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ReflectionMathTest, TheReflectionMatrixMirrorsPointsInThePlane) {
  struct Case {
    glm::vec4 plane;
    glm::vec3 point;
    glm::vec3 mirrored;
  };
  // The diagonal normal must have unit length: (1, 0, 0) lies s from the plane and moves back by 2
  // · s along (s, s, 0), which is (1, 1, 0), to reach (0, -1, 0).
  const float s = std::sqrt(0.5F);
  for (const Case& c : {Case{{0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},
                        Case{{0, 1, 0, -1}, {0, 3, 0}, {0, -1, 0}},    // the plane y = 1
                        Case{{1, 0, 0, 2}, {0, 5, 5}, {-4, 5, 5}},     // x = -2
                        Case{{s, s, 0, 0}, {1, 0, 0}, {0, -1, 0}}}) {  // a diagonal mirror
    const glm::mat4 r = reflectionMatrix(c.plane);
    expectNear(glm::vec3(r * glm::vec4(c.point, 1.0F)), c.mirrored);
    // Mirroring twice gives the point back; a mirror turns handedness over.
    expectNear(glm::vec3(r * r * glm::vec4(c.point, 1.0F)), c.point);
    EXPECT_NEAR(glm::determinant(glm::mat3(r)), -1.0F, 1e-5F);
  }
}

TEST(ReflectionMathTest, TheCameraSpacePlaneGoesThroughTheOffsetPoint) {
  const glm::mat4 view = glm::lookAt(glm::vec3(0, 5, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
  // The last argument lifts the plane from y = 0 to y = 0.5 in world space, so the world point (3,
  // 0.5, 7), taken into camera space, must be at distance 0.
  const glm::vec4 plane = cameraSpacePlane(view, {0, 0, 0}, {0, 1, 0}, 1.0F, 0.5F);
  const glm::vec3 onPlane(view * glm::vec4(3.0F, 0.5F, 7.0F, 1.0F));
  EXPECT_NEAR(glm::dot(glm::vec3(plane), onPlane) + plane.w, 0.0F, 1e-4F);
  const glm::vec3 above(view * glm::vec4(0.0F, 2.0F, 0.0F, 1.0F));
  EXPECT_GT(glm::dot(glm::vec3(plane), above) + plane.w, 0.0F) << "the normal's side is positive";
  EXPECT_NEAR(glm::length(glm::vec3(plane)), 1.0F, 1e-5F);
}

TEST(ReflectionMathTest, TheObliqueProjectionPutsTheClipPlaneOnTheNearPlane) {
  const glm::mat4 projection = glm::perspective(glm::radians(60.0F), 16.0F / 9.0F, 0.3F, 1000.0F);
  // A tilted plane in front of the camera (camera space looks down -z), facing the camera.
  const glm::vec3 normal = glm::normalize(glm::vec3(0.0F, 0.4F, 1.0F));
  const glm::vec3 point(0.0F, -1.0F, -6.0F);
  // The camera is at the origin, about 5.9 from this plane on the positive side, so the side the
  // normal points to is the one to be cut off.
  const glm::vec4 plane(normal, -glm::dot(normal, point));
  const glm::mat4 oblique = obliqueProjection(projection, plane);
  // A cross product with the normal is at right angles to it, so both added points stay in the
  // plane.
  for (const glm::vec3& p : {point, point + glm::cross(normal, glm::vec3(1, 0, 0)) * 2.0F,
                             point + glm::normalize(glm::cross(normal, glm::vec3(0, 1, 0))) * 1.5F}) {
    const glm::vec4 clip = oblique * glm::vec4(p, 1.0F);
    EXPECT_NEAR(clip.z / clip.w, -1.0F, 1e-3F) << "points of the plane lie on the near plane";
  }
  // In front of the plane (toward the camera) is clipped away; behind it stays inside.
  const glm::vec4 nearSide = oblique * glm::vec4(point + normal, 1.0F);
  EXPECT_LT(nearSide.z / nearSide.w, -1.0F);
  const glm::vec4 farSide = oblique * glm::vec4(point - normal * 2.0F, 1.0F);
  const float depth = farSide.z / farSide.w;
  EXPECT_GT(depth, -1.0F);
  EXPECT_LT(depth, 1.0F);
  // x and y are the original projection's.
  for (int column = 0; column < 4; ++column) {
    // glm indexes the column first, then the row. Row 2, which makes clip z, is left out because
    // the oblique matrix has to change it.
    EXPECT_EQ(oblique[column][0], projection[column][0]);
    EXPECT_EQ(oblique[column][1], projection[column][1]);
    EXPECT_EQ(oblique[column][3], projection[column][3]);
  }
}

TEST(ReflectionMathTest, ClipSpaceMapsOntoTextureSpace) {
  const glm::mat4 t = clipToTexture();
  expectNear(glm::vec3(t * glm::vec4(-1, -1, -1, 1)), {0, 0, 0});
  expectNear(glm::vec3(t * glm::vec4(1, 1, 1, 1)), {1, 1, 1});
  expectNear(glm::vec3(t * glm::vec4(0, 0, 0, 1)), {0.5F, 0.5F, 0.5F});
}

}  // namespace
}  // namespace ringway::testing
