#pragma once

#include <glm/glm.hpp>

namespace rw {
class Transform;
}

namespace rw::render {

class Camera;

/// World to camera space. Camera space follows the GPU's convention: x right, y up, and the camera
/// looking down -z, so the matrix mirrors the scene's z (forward) axis.
[[nodiscard]] glm::mat4 viewMatrix(const Transform& transform);
/// The camera's projection (perspective, or parallel for an orthographic camera) for a target of
/// `aspect` (width / height), with depth from -1 (near) to 1 (far) in clip space.
[[nodiscard]] glm::mat4 projectionMatrix(const Camera& camera, float aspect);

}  // namespace rw::render
