#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.hpp"

namespace rw {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent (or the world for a
/// root). World values are derived from the parent chain on each query.
class Transform {
 public:
  explicit Transform(GameObject& owner);

  glm::vec3 localPosition{0.0F};
  glm::quat localRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 localScale{1.0F};

  [[nodiscard]] glm::mat4 localMatrix() const;
  [[nodiscard]] glm::mat4 worldMatrix() const;

  [[nodiscard]] glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  [[nodiscard]] glm::quat rotation() const;
  void setRotation(const glm::quat& world);

  /// Euler angles in degrees (x pitch, y yaw, z roll), applied in the order z, x, y.
  [[nodiscard]] glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);
  [[nodiscard]] glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);

  [[nodiscard]] glm::vec3 forward() const;
  [[nodiscard]] glm::vec3 right() const;
  [[nodiscard]] glm::vec3 up() const;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  /// The parent's transform, or null for a root.
  [[nodiscard]] Transform* parent() const;

  static glm::quat fromEuler(const glm::vec3& degrees);
  static glm::vec3 toEuler(const glm::quat& rotation);

  /// A cheap test of "has the world placement moved since I last looked": a number that is the
  /// same as long as neither this transform nor any transform above it was written or re-parented,
  /// and larger than every number returned before once one of them was. Comparing it with a copy
  /// kept from the last look replaces rebuilding and comparing world matrices.
  ///
  /// The local fields are public and written directly, so writes are noticed here rather than
  /// counted where they happen: each transform keeps a copy of the fields (and of its parent) as it
  /// last saw them, and takes a fresh stamp from a process-wide counter when they differ. A write
  /// that puts back the very value seen last goes unnoticed, which is right: nothing moved.
  [[nodiscard]] std::uint64_t worldStamp() const;

 private:
  GameObject* owner_;
  // What `worldStamp` last saw; mutable because looking is what brings the stamp up to date.
  mutable glm::vec3 seenPosition_{0.0F};
  mutable glm::quat seenRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  mutable glm::vec3 seenScale_{1.0F};
  mutable ObjectHandle seenParent_;
  mutable std::uint64_t stamp_;
};

}  // namespace rw
