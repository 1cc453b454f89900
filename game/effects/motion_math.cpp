/*
 * Rotation and wave helpers; `pingPong` and `lerpAngle` both fold their input through `repeat`,
 * and the two turns differ in the side on which the new quaternion is multiplied.
 */
#include "game/effects/motion_math.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"

namespace ringway {

void turnAboutOwnAxes(rw::Transform& transform, const glm::vec3& degrees) {
  transform.localRotation = glm::normalize(transform.localRotation * rw::Transform::fromEuler(degrees));
}

void turnAboutWorldAxis(rw::Transform& transform, const glm::vec3& axis, float degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  transform.setRotation(glm::normalize(turn * transform.rotation()));
}

float repeat(float t, float length) {
  if (!(length > 0.0F)) {
    return 0.0F;
  }
  // For t = -30 and length 360 the floor is -1, giving 330; the clamp catches rounding just
  // outside the range.
  return glm::clamp(t - std::floor(t / length) * length, 0.0F, length);
}

float pingPong(float t, float length) {
  if (!(length > 0.0F)) {
    return 0.0F;
  }
  return length - std::fabs(repeat(t, length * 2.0F) - length);
}

float lerpAngle(float from, float to, float t) {
  // From 350 to 10 the difference -340 wraps to 20, so the turn goes forward through 360.
  float delta = repeat(to - from, 360.0F);
  if (delta > 180.0F) {
    delta -= 360.0F;
  }
  return from + delta * glm::clamp(t, 0.0F, 1.0F);
}

std::string vectorText(const glm::vec3& v) {
  std::array<char, 96> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buffer.data();
}

}  // namespace ringway
