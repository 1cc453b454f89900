/*
 * Turns a scene object's local position, rotation and scale into world values and back. World
 * reads walk up the parent chain on each call and cache nothing, so their cost grows with depth;
 * the world setters convert the given value into the parent's space and store only the local
 * field. Euler angles are computed from the quaternion on demand. The only remembered state is the
 * last-seen copy behind the change stamp, refreshed when the stamp is asked for.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace rw {

namespace {

/// Stamps only have to grow, so one counter serves every engine of the process.
std::uint64_t freshStamp() {
  // Relaxed order is enough: callers need distinct, growing numbers, not an ordering of other
  // memory.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

/// Bitwise, so that a value written again unchanged (NaN included) reads as unchanged.
bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool sameBits(const glm::vec3& a, const glm::vec3& b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
bool sameBits(const glm::quat& a, const glm::quat& b) {
  return sameBits(a.w, b.w) && sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

}  // namespace

Transform::Transform(GameObject& owner) : owner_(&owner), stamp_(freshStamp()) {}

std::uint64_t Transform::worldStamp() const {
  const ObjectHandle parentHandle = owner_->parent();
  // Several writes between two looks cost one new stamp, because only the difference from the
  // last-seen copies counts.
  if (!sameBits(localPosition, seenPosition_) || !sameBits(localRotation, seenRotation_) ||
      !sameBits(localScale, seenScale_) || !(parentHandle == seenParent_)) {
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    seenParent_ = parentHandle;
    stamp_ = freshStamp();
  }
  const GameObject* parentObject = parentHandle.get();
  // The larger stamp wins, so a change above shows here: own stamp 5 under a parent restamped to 9
  // gives 9.
  return parentObject == nullptr ? stamp_ : std::max(stamp_, parentObject->transform().worldStamp());
}

Transform* Transform::parent() const {
  GameObject* parentObject = owner_->parent().get();
  return parentObject == nullptr ? nullptr : &parentObject->transform();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0F), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::worldMatrix() const {
  const Transform* p = parent();
  return p == nullptr ? localMatrix() : p->worldMatrix() * localMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p == nullptr ? localPosition : glm::vec3(p->worldMatrix() * glm::vec4(localPosition, 1.0F));
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  // The inverse undoes the parent's whole placement: under an unrotated parent at (1, 0, 0) with
  // scale 2, world (7, 0, 0) is stored as (3, 0, 0).
  localPosition = p == nullptr ? world : glm::vec3(glm::inverse(p->worldMatrix()) * glm::vec4(world, 1.0F));
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p == nullptr ? localRotation : p->rotation() * localRotation;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  localRotation = p == nullptr ? world : glm::inverse(p->rotation()) * world;
}

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
  // Inverse of fromEuler (y * x * z order); angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // With this rotation order m[2][1] is -sin(x). Rounding can push it just past 1, where asin
  // would give NaN, hence the clamp.
  const float sinX = glm::clamp(-m[2][1], -1.0F, 1.0F);
  float x = std::asin(sinX);
  float y = 0.0F;
  float z = 0.0F;
  if (std::fabs(sinX) < 0.9999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees, y and z turn about the same axis and only their combination can
    // be recovered, so z stays 0 and y takes it all: (90, 30, 10) reads back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // -30 becomes 330; a tiny negative angle can land just under 360, which the next test snaps to
    // 0.
    degrees[i] = std::fmod(degrees[i] + 360.0F, 360.0F);
    if (std::fabs(degrees[i] - 360.0F) < 1e-4F) {
      degrees[i] = 0.0F;
    }
  }
  return degrees;
}

glm::vec3 Transform::localEulerAngles() const {
  return toEuler(localRotation);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = fromEuler(degrees);
}
glm::vec3 Transform::eulerAngles() const {
  return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(fromEuler(degrees));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

}  // namespace rw
