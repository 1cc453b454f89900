#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.hpp"

namespace rw::render::gltf {

/// A material as a model file describes it (glTF's metallic-roughness model).
struct ModelMaterial {
  std::string name;
  glm::vec4 baseColor{1.0F};
  float metallic = 0.0F;
  float roughness = 1.0F;
  glm::vec3 emissive{0.0F};
  /// The base colour image's address as the file writes it (a relative path, never read here);
  /// empty for none. Whoever shows the model decides where such a name may point.
  std::string baseColorImage;
};

/// One mesh of a model: its primitives as the sub-meshes of one mesh, each with its material.
struct ModelMesh {
  std::string name;
  MeshData data;
  /// Per sub-mesh: an index into `Model::materials`, or -1 for none.
  std::vector<int> materials;
};

/// A node of the model's tree, in the engine's axes (x right, y up, z forward).
struct ModelNode {
  std::string name;
  /// Index of the parent node; -1 for a root.
  int parent = -1;
  glm::vec3 translation{0.0F};
  glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 scale{1.0F};
  /// Index into `Model::meshes`; -1 for a node without one.
  int mesh = -1;
};

/// A model read from a glTF 2.0 file: the nodes of its default scene (parents before children),
/// its meshes and materials.
struct Model {
  std::vector<ModelNode> nodes;
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;

  /// The first node of that name, or null.
  [[nodiscard]] const ModelNode* findNode(std::string_view name) const;
  /// The node's placement relative to the model's root (its parents' transforms applied).
  [[nodiscard]] glm::mat4 modelMatrix(std::size_t node) const;
  [[nodiscard]] std::size_t triangleCount() const;
};

/// What a model file may hold at most: a file beyond any of these is refused whole, so that a
/// damaged or hostile file cannot make the game allocate without bound.
struct ModelLimits {
  std::size_t maxFileBytes = std::size_t{16} << 20U;
  std::size_t maxVertices = std::size_t{1} << 20U;
  std::size_t maxIndices = std::size_t{3} << 20U;
  std::size_t maxNodes = 4096;
};

/// A model, or why there is none.
struct ModelLoad {
  std::optional<Model> model;
  /// Empty when `model` is set; otherwise a sentence naming what is wrong.
  std::string error;
  [[nodiscard]] bool ok() const { return model.has_value(); }
};

/// Reads a glTF 2.0 model from the bytes of a binary (.glb) or text (.gltf) file. Only
/// self-contained files are read: a buffer kept in another file is refused (nothing outside the
/// given bytes is opened), and images are named but not decoded. Every accessor, buffer view and
/// index is checked against the data it points into.
///
/// glTF's axes are right-handed with +x on the model's left; they are mirrored into the engine's
/// (x to the right), triangles keeping their front faces.
[[nodiscard]] ModelLoad parseModel(std::span<const unsigned char> bytes, const ModelLimits& limits = {});

/// Reads the file at `path` (refused beyond `limits.maxFileBytes`) and parses it; the error
/// names the file.
[[nodiscard]] ModelLoad loadModelFile(const std::filesystem::path& path, const ModelLimits& limits = {});

}  // namespace rw::render::gltf
