#pragma once

#include <glm/glm.hpp>
#include <string>

namespace rw {
class Transform;
}

namespace ringway {

/// Turns about the object's own axes by Euler angles in degrees (applied after its rotation).
void turnAboutOwnAxes(rw::Transform& transform, const glm::vec3& degrees);
/// Turns about a world axis by `degrees` (applied before its rotation).
void turnAboutWorldAxis(rw::Transform& transform, const glm::vec3& axis, float degrees);

/// `t` wrapped into 0..`length` (0 when `length` is not above 0).
[[nodiscard]] float repeat(float t, float length);
/// A triangle wave: rises from 0 to `length` as `t` goes from 0 to `length`, falls back to 0 by
/// 2 × `length`, and so on; 0 when `length` is not above 0.
[[nodiscard]] float pingPong(float t, float length);
/// From angle `from` towards angle `to` (degrees) by the share `t` (held in 0..1) of the short
/// way round.
[[nodiscard]] float lerpAngle(float from, float to, float t);

/// "(1.00, 0.50, -2.00)": a position as the log shows it.
[[nodiscard]] std::string vectorText(const glm::vec3& v);

}  // namespace ringway
