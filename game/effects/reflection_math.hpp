#pragma once

#include <glm/glm.hpp>

namespace ringway::reflection {

/// The mirror of space in the plane (n, d) (points x with n·x + d = 0, n of unit length): the
/// identity minus 2 n nᵀ, with −2 d n as its translation.
[[nodiscard]] glm::mat4 reflectionMatrix(const glm::vec4& plane);

/// The plane through `point + normal × offset` facing `normal` (times `side`), in the space of
/// the view matrix `view`: (n′, −p′·n′).
[[nodiscard]] glm::vec4 cameraSpacePlane(const glm::mat4& view, const glm::vec3& point,
                                         const glm::vec3& normal, float side, float offset);

/// `projection` with its near plane replaced by `clipPlane` (camera space), so that nothing behind
/// the plane is drawn (oblique near-plane clipping after Lengyel; sign(0) is 0).
[[nodiscard]] glm::mat4 obliqueProjection(const glm::mat4& projection, const glm::vec4& clipPlane);

/// Maps clip space (−1..1) to texture space (0..1) on all three axes.
[[nodiscard]] glm::mat4 clipToTexture();

}  // namespace ringway::reflection
