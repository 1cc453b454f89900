/*
 * Turns a camera and its transform into the two matrices the renderer multiplies as projection *
 * view. The two functions keep no state and do not depend on each other. Out-of-range camera
 * settings are pulled into a usable range, so bad scene data gives an odd picture rather than a
 * division by zero.
 */
#include "engine/render/camera_matrices.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace rw::render {

glm::mat4 viewMatrix(const Transform& transform) {
  const glm::mat3 rotation = glm::mat3_cast(transform.rotation());
  const glm::vec3 position = transform.position();
  // Rows: right, up, backward (the mirrored forward axis).
  glm::mat4 view(1.0F);
  for (int column = 0; column < 3; ++column) {
    view[column][0] = rotation[0][column];
    view[column][1] = rotation[1][column];
    view[column][2] = -rotation[2][column];
  }
  // The camera's own position must land on the origin, so the turned position is subtracted.
  // Unrotated at (1, 2, 3), the translation is (-1, -2, 3), and a point at (1, 2, 8) maps to (0,
  // 0, -5), five units ahead.
  const glm::vec3 moved = glm::mat3(view) * position;
  view[3] = glm::vec4(-moved, 1.0F);
  return view;
}

glm::mat4 projectionMatrix(const Camera& camera, float aspect) {
  const float fov = std::clamp(camera.fieldOfView, 1.0F, 179.0F);
  const float nearClip = std::max(camera.nearClip, 1e-4F);
  // Keeps far beyond near, as equal planes would divide by zero: near 0.3 with far 0.1 gives far
  // 0.3003.
  const float farClip = std::max(camera.farClip, nearClip * 1.001F);
  const float safeAspect = std::isfinite(aspect) && aspect > 0.0F ? aspect : 1.0F;
  if (camera.orthographic) {
    // The sign is dropped and zero avoided, so the box never flips or collapses. Size 5 at aspect
    // 2 spans 20 by 10 units.
    const float halfHeight = std::max(std::abs(camera.orthographicSize), 1e-4F);
    const float halfWidth = halfHeight * safeAspect;
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fov), safeAspect, nearClip, farClip);
}

}  // namespace rw::render
