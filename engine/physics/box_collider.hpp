#pragma once

#include "engine/physics/collider.hpp"

namespace rw::physics {

/// A box of `size` (full edge lengths) in the object's space.
class BoxCollider final : public Collider {
 public:
  static constexpr std::string_view TypeName = "BoxCollider";
  explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0F)) : size_(size) {}

  [[nodiscard]] glm::vec3 size() const { return size_; }
  void setSize(const glm::vec3& size);

  [[nodiscard]] ShapeParts buildShape(const ShapeRequest& request) const override;

 private:
  glm::vec3 size_;
};

}  // namespace rw::physics
