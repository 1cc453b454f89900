#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.hpp"

namespace rw::render {

/// Meshes made by content (loaded models, merged scenery) by name, drawn by a `MeshRenderer` whose
/// `mesh` is `MeshKind::Custom` and whose `meshName` is that name. The renderer uploads a mesh on
/// first use and again whenever the name is given new data; a name never added draws nothing.
class MeshLibrary {
 public:
  using MeshRef = std::shared_ptr<const MeshData>;

  /// Registers `mesh` under `name`, replacing any mesh of that name. Refused (null) for an empty
  /// name or a mesh without triangles.
  MeshRef add(std::string name, MeshData mesh);
  /// The mesh named `name`, or null.
  [[nodiscard]] MeshRef find(std::string_view name) const;
  bool remove(std::string_view name);

  [[nodiscard]] std::size_t size() const { return meshes_.size(); }
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, MeshRef, std::less<>> meshes_;
};

/// One mesh holding a copy of `part` at every transform of `placements` (merged scenery: many
/// identical trees drawn in one call per material). Sub-meshes keep their order.
[[nodiscard]] MeshData mergeCopies(const MeshData& part, const std::vector<glm::mat4>& placements);

}  // namespace rw::render
