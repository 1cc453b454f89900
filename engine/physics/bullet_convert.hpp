#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw::physics {

/// A position and rotation in world space, without scale (what a Bullet transform holds).
struct Pose {
  glm::vec3 position{0.0F};
  glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
};

inline btVector3 toBullet(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBullet(const Pose& pose) {
  return btTransform(toBullet(pose.rotation), toBullet(pose.position));
}
inline Pose toPose(const btTransform& t) {
  return {toGlm(t.getOrigin()), toGlm(t.getRotation())};
}

}  // namespace rw::physics
