#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"

namespace rw::physics {

/// A triangle mesh: every three indices name one triangle's corners in `vertices`. Static and
/// kinematic use keeps the exact triangles; on a dynamic body the mesh becomes its convex hull,
/// the only kind of mesh a moving body can carry.
///
/// Data that makes no triangles (an index count that is not a multiple of three, an index past the
/// vertices, a corner that is not a finite number) is reported in the log and the collider stays out
/// of the simulation until it is given good data.
class MeshCollider final : public Collider {
 public:
  static constexpr std::string_view TypeName = "MeshCollider";
  MeshCollider() = default;
  MeshCollider(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
      : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

  [[nodiscard]] const std::vector<glm::vec3>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return indices_; }
  void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

  [[nodiscard]] ShapeParts buildShape(const ShapeRequest& request) const override;

 private:
  /// Empty when the data makes a mesh, else what is wrong with it.
  [[nodiscard]] std::string fault() const;

  std::vector<glm::vec3> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace rw::physics
