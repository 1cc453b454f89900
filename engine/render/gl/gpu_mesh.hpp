#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/mesh_library.hpp"

namespace rw::render::gl {

/// A mesh in GPU buffers, drawn one sub-mesh at a time.
class GpuMesh {
 public:
  GpuMesh(const GlApi& api, const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void bind() const;
  void drawSubMesh(std::size_t index) const;
  [[nodiscard]] std::size_t subMeshCount() const { return subMeshes_.size(); }
  /// Radius of a sphere about the origin holding every vertex (for culling).
  [[nodiscard]] float radius() const { return radius_; }

 private:
  const GlApi* api_;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::vector<SubMesh> subMeshes_;
  float radius_ = 0.0F;
};

/// Builds each kind of mesh (and each named vehicle body) once and keeps it; custom meshes come
/// from the mesh library and are uploaded again when their name is given new data.
class MeshCache {
 public:
  explicit MeshCache(const GlApi& api) : api_(&api) {}
  /// Where custom meshes are looked up (none: they draw nothing).
  void setLibrary(const MeshLibrary* library) { library_ = library; }
  /// Null for a custom mesh the library does not hold.
  const GpuMesh* get(MeshKind kind, const std::string& meshName);

 private:
  struct Custom {
    std::weak_ptr<const MeshData> source;
    std::unique_ptr<GpuMesh> mesh;
  };
  const GlApi* api_;
  const MeshLibrary* library_ = nullptr;
  std::map<std::pair<MeshKind, std::string>, std::unique_ptr<GpuMesh>> meshes_;
  std::map<std::string, Custom, std::less<>> custom_;
};

}  // namespace rw::render::gl
