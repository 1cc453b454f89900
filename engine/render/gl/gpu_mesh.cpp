/*
 * Uploads mesh data into buffers once and draws it in parts. A mesh records its vertex layout in a
 * vertex array, so drawing needs just bind() and then drawSubMesh() for each part. The cache owns
 * the meshes and builds them on first request: custom ones are compared with the library on every
 * lookup, built-in ones are kept under their kind and name.
 */
#include "engine/render/gl/gpu_mesh.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

GpuMesh::GpuMesh(const GlApi& api, const MeshData& data) : api_(&api), subMeshes_(data.subMeshes) {
  for (const Vertex& v : data.vertices) {
    // Measured from the origin, not the mesh's centre: a vertex at (3, 4, 0) gives a radius of 5.
    radius_ = std::max(radius_, glm::length(v.position));
  }
  api.GenVertexArrays(1, &vao_);
  api.GenBuffers(1, &vertexBuffer_);
  api.GenBuffers(1, &indexBuffer_);
  api.BindVertexArray(vao_);
  api.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it has to be made while vao_ is bound; the
  // attribute pointers below likewise capture the vertex buffer bound above.
  api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  api.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  api.EnableVertexAttribArray(shaders::PositionAttribute);
  api.VertexAttribPointer(shaders::PositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));  // NOLINT
  api.EnableVertexAttribArray(shaders::NormalAttribute);
  api.VertexAttribPointer(shaders::NormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));  // NOLINT
  api.EnableVertexAttribArray(shaders::UvAttribute);
  api.VertexAttribPointer(shaders::UvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));  // NOLINT
  // Unbinding keeps later index buffer bindings from being recorded in this mesh.
  api.BindVertexArray(0);
}

// Needs the context that made the objects to be current.
GpuMesh::~GpuMesh() {
  api_->DeleteVertexArrays(1, &vao_);
  api_->DeleteBuffers(1, &vertexBuffer_);
  api_->DeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::bind() const {
  api_->BindVertexArray(vao_);
}

void GpuMesh::drawSubMesh(std::size_t index) const {
  if (index >= subMeshes_.size() || subMeshes_[index].indexCount == 0) {
    return;
  }
  const SubMesh& part = subMeshes_[index];
  // The offset is in bytes: a part starting at index 6 begins at byte 24.
  api_->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::uintptr_t>(part.firstIndex) *  // NOLINT
                                                   sizeof(std::uint32_t)));
}

const GpuMesh* MeshCache::get(MeshKind kind, const std::string& meshName) {
  if (kind == MeshKind::Custom) {
    const MeshLibrary::MeshRef data = library_ != nullptr ? library_->find(meshName) : nullptr;
    if (data == nullptr) {
      // Dropping the entry also deletes its buffers, so a pointer handed out earlier for this name
      // is no longer valid.
      custom_.erase(meshName);
      return nullptr;
    }
    Custom& entry = custom_[meshName];
    // An expired source locks to null and so never equals `data`, even if new data lies at the old
    // address. Replacing the mesh ends the life of the one returned before.
    if (entry.mesh == nullptr || entry.source.lock() != data) {
      entry.mesh = std::make_unique<GpuMesh>(*api_, *data);
      entry.source = data;
    }
    return entry.mesh.get();
  }
  // Only vehicle bodies differ by name; every other kind is one shape.
  auto key = std::make_pair(kind, kind == MeshKind::VehicleBody ? meshName : std::string());
  auto it = meshes_.find(key);
  if (it == meshes_.end()) {
    it = meshes_.emplace(std::move(key), std::make_unique<GpuMesh>(*api_, buildMesh(kind, meshName))).first;
  }
  return it->second.get();
}

}  // namespace rw::render::gl
