#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent (or the world for a
/// root). World values are derived from the parent chain on each query.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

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

 private:
  GameObject* owner_;
};

}  // namespace rw
