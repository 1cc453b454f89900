/*
 * Stores an indexed triangle list and turns it into a Bullet shape on request. Setting a mesh
 * accepts any data and only signals the change; the check runs when a shape is built, and bad data
 * then yields empty parts and a log line. Good data becomes a convex hull or the exact triangles,
 * as the request asks.
 */
#include "engine/physics/mesh_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"

namespace rw::physics {

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  changed();
}

std::string MeshCollider::fault() const {
  // Emptiness needs its own test because 0 % 3 is 0; 7 indices fail because 7 % 3 is 1.
  if (indices_.empty() || indices_.size() % 3 != 0) {
    return "needs a positive multiple of 3 indices, has " + std::to_string(indices_.size());
  }
  for (std::uint32_t index : indices_) {
    if (index >= vertices_.size()) {
      return "index " + std::to_string(index) + " is past its " + std::to_string(vertices_.size()) +
             " vertices";
    }
  }
  for (const glm::vec3& v : vertices_) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      return "has a vertex that is not a finite number";
    }
  }
  return {};
}

ShapeParts MeshCollider::buildShape(const ShapeRequest& request) const {
  ShapeParts parts;
  if (const std::string problem = fault(); !problem.empty()) {
    if (request.log != nullptr) {
      request.log->error("MeshCollider on '" + gameObject().name() + "' " + problem +
                         "; it stays out of the simulation");
    }
    return parts;
  }
  if (request.convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Goes by index, so a vertex that no triangle uses cannot widen the hull. Bounds are left
    // alone per point and computed once after the loop.
    for (std::uint32_t index : indices_) {
      hull->addPoint(toBullet(vertices_[index] * request.scale), false);
    }
    hull->recalcLocalAabb();
    parts.shape = std::move(hull);
    return parts;
  }
  parts.mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    parts.mesh->addTriangle(toBullet(vertices_[indices_[i]] * request.scale),
                            toBullet(vertices_[indices_[i + 1]] * request.scale),
                            toBullet(vertices_[indices_[i + 2]] * request.scale));
  }
  // The shape only points at the triangle data, so the mesh must travel with it and outlive it.
  parts.shape = std::make_unique<btBvhTriangleMeshShape>(parts.mesh.get(), true);
  return parts;
}

}  // namespace rw::physics
