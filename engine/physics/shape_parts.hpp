#pragma once

#include <glm/glm.hpp>
#include <memory>

class btCollisionShape;
class btTriangleMesh;

namespace rw {
class Log;
}

namespace rw::physics {

/// A Bullet shape and the triangle data it reads from (mesh shapes keep a pointer to it).
struct ShapeParts {
  ShapeParts();
  ~ShapeParts();
  ShapeParts(ShapeParts&& other) noexcept;
  ShapeParts& operator=(ShapeParts&& other) noexcept;
  ShapeParts(const ShapeParts&) = delete;
  ShapeParts& operator=(const ShapeParts&) = delete;

  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
};

/// What the world asks of a collider when it builds the collider's shape.
struct ShapeRequest {
  /// World scale of the collider's object, baked into the shape's size.
  glm::vec3 scale{1.0F};
  /// The shape moves with a dynamic body, which Bullet can only simulate with convex shapes.
  bool convex = false;
  /// Where a collider reports data that cannot make a shape.
  Log* log = nullptr;
};

}  // namespace rw::physics
