/*
 * Pure functions for drawing a planar mirror: one mirrors space, one moves the mirror plane into
 * camera space, one bends a projection to clip at that plane, and one maps clip space to texture
 * space. The plane from cameraSpacePlane has the form obliqueProjection takes as its clipPlane.
 */
#include "game/effects/reflection_math.hpp"

namespace ringway::reflection {
namespace {

float signOf(float value) {
  return value > 0.0F ? 1.0F : (value < 0.0F ? -1.0F : 0.0F);
}

}  // namespace

glm::mat4 reflectionMatrix(const glm::vec4& plane) {
  const glm::vec3 n(plane);
  const float d = plane.w;
  glm::mat4 r(1.0F);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      r[column][row] = (column == row ? 1.0F : 0.0F) - 2.0F * n[row] * n[column];
    }
  }
  // For the plane y = 2, n is (0, 1, 0) and d is -2: y is negated and shifted by 4, so height 5
  // lands at -1.
  r[3] = glm::vec4(-2.0F * d * n, 1.0F);
  return r;
}

glm::vec4 cameraSpacePlane(const glm::mat4& view, const glm::vec3& point, const glm::vec3& normal, float side,
                           float offset) {
  const glm::vec3 shifted = point + normal * offset;
  const glm::vec3 cameraPoint(view * glm::vec4(shifted, 1.0F));
  const glm::vec3 cameraNormal = glm::normalize(glm::vec3(view * glm::vec4(normal, 0.0F))) * side;
  return {cameraNormal, -glm::dot(cameraPoint, cameraNormal)};
}

glm::mat4 obliqueProjection(const glm::mat4& projection, const glm::vec4& clipPlane) {
  const glm::vec4 corner(signOf(clipPlane.x), signOf(clipPlane.y), 1.0F, 1.0F);
  const glm::vec4 q = glm::inverse(projection) * corner;
  // Scaled so that c·q = 2: the corner q, which has clip w = 1, then gets depth 2 - 1 = 1 and
  // stays on the far plane.
  const glm::vec4 c = clipPlane * (2.0F / glm::dot(clipPlane, q));
  glm::mat4 result = projection;
  // glm keeps columns: row 2 of the matrix is element [column][2].
  for (int column = 0; column < 4; ++column) {
    result[column][2] = c[column] - projection[column][3];
  }
  return result;
}

glm::mat4 clipToTexture() {
  glm::mat4 t(0.5F);
  // Replacing the whole column also restores w to 1, which the 0.5 diagonal had halved.
  t[3] = glm::vec4(0.5F, 0.5F, 0.5F, 1.0F);
  return t;
}

}  // namespace ringway::reflection
