/*
 * Registers meshes by name as shared read-only data, and separately merges placed copies of one
 * mesh into a single mesh. Replacing or removing a name leaves earlier holders with the old data,
 * which is freed with its last reference.
 */
#include "engine/render/mesh_library.hpp"

#include <algorithm>
#include <utility>

namespace rw::render {

MeshLibrary::MeshRef MeshLibrary::add(std::string name, MeshData mesh) {
  if (name.empty() || mesh.indices.size() < 3 || mesh.vertices.empty()) {
    return nullptr;
  }
  // A mesh without sub-meshes gets one that spans its whole index list.
  if (mesh.subMeshes.empty()) {
    mesh.subMeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
  }
  auto made = std::make_shared<const MeshData>(std::move(mesh));
  meshes_.insert_or_assign(std::move(name), made);
  return made;
}

MeshLibrary::MeshRef MeshLibrary::find(std::string_view name) const {
  const auto it = meshes_.find(name);
  return it == meshes_.end() ? nullptr : it->second;
}

bool MeshLibrary::remove(std::string_view name) {
  const auto it = meshes_.find(name);
  if (it == meshes_.end()) {
    return false;
  }
  meshes_.erase(it);
  return true;
}

std::vector<std::string> MeshLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(meshes_.size());
  for (const auto& entry : meshes_) {
    out.push_back(entry.first);
  }
  return out;
}

MeshData mergeCopies(const MeshData& part, const std::vector<glm::mat4>& placements) {
  MeshData merged;
  // Parts of one sub-mesh must be appended one after another, so each sub-mesh is laid down for
  // every placement before the next sub-mesh starts.
  for (std::size_t sub = 0; sub < part.subMeshes.size(); ++sub) {
    // Only the vertices this sub-mesh uses are copied for it.
    MeshData piece;
    const SubMesh& range = part.subMeshes[sub];
    // Maps old vertex indices to new ones, with all bits set meaning not copied yet. Indices 8, 5,
    // 8 become 0, 1, 0 and copy two vertices.
    std::vector<std::uint32_t> remap(part.vertices.size(), ~std::uint32_t{0});
    // The sum is made in `std::size_t` so that it does not wrap at 32 bits where that type is
    // wider, and is cut to the list's length.
    const std::size_t end =
        std::min<std::size_t>(part.indices.size(), std::size_t{range.firstIndex} + range.indexCount);
    for (std::size_t i = range.firstIndex; i < end; ++i) {
      const std::uint32_t index = part.indices[i];
      if (index >= part.vertices.size()) {
        continue;
      }
      if (remap[index] == ~std::uint32_t{0}) {
        remap[index] = static_cast<std::uint32_t>(piece.vertices.size());
        piece.vertices.push_back(part.vertices[index]);
      }
      piece.indices.push_back(remap[index]);
    }
    // Drops a tail that makes no whole triangle: 8 indices become 6.
    piece.indices.resize(piece.indices.size() / 3 * 3);
    piece.subMeshes.push_back({0, static_cast<std::uint32_t>(piece.indices.size())});
    // Passing `sub` on keeps the sub-mesh numbering. Without placements, the result stays empty.
    for (const glm::mat4& placement : placements) {
      appendPart(merged, piece, sub, placement);
    }
  }
  return merged;
}

}  // namespace rw::render
