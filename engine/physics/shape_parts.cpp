#include "engine/physics/shape_parts.hpp"

#include <btBulletDynamicsCommon.h>

namespace rw::physics {

ShapeParts::ShapeParts() = default;
ShapeParts::~ShapeParts() {
  // The shape reads the mesh: it goes first.
  shape.reset();
  mesh.reset();
}
ShapeParts::ShapeParts(ShapeParts&& other) noexcept = default;
ShapeParts& ShapeParts::operator=(ShapeParts&& other) noexcept {
  if (this != &other) {
    shape = std::move(other.shape);
    mesh = std::move(other.mesh);
  }
  return *this;
}

}  // namespace rw::physics
