#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/gltf/model.hpp"
#include "engine/render/material.hpp"

namespace rw::render::gltf {

/// A model ready to be shown: its meshes registered in the render world's mesh library (when
/// the run draws) and one material per model material.
struct ShelvedModel {
  std::shared_ptr<const Model> model;
  /// Per mesh of the model: the mesh library name a custom mesh renderer draws it with.
  std::vector<std::string> meshNames;
  /// Per material of the model, shared by every copy of the model. Copy one to change it for a
  /// single copy (a brake light).
  std::vector<MaterialRef> materials;
  /// The file could not be read: `model` is a stand-in (one node with a box).
  bool fallback = false;
  std::string error;

  /// The material named `name`, or null.
  [[nodiscard]] MaterialRef material(std::string_view name) const;
};

/// Turns a model material's image address (as the file writes it) into a texture name the
/// renderer knows; empty for none. The shelf itself never opens the images.
using ImageNamer = std::function<std::string(std::string_view imageUri)>;

/// The run's models by file: each file is read once, on first use. A file that cannot be read is
/// logged as an error once and shelved as a stand-in box, so whatever shows it still shows
/// something and nothing fails further on.
class ModelShelf : public EngineSystem {
 public:
  explicit ModelShelf(Engine& engine) : engine_(engine) {}

  /// Where `get` finds files named by a relative path.
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  void setImageNamer(ImageNamer namer) { imageNamer_ = std::move(namer); }
  void setLimits(const ModelLimits& limits) { limits_ = limits; }

  /// The model in `file` (relative to the folder); always a model, the stand-in on failure.
  const ShelvedModel& get(const std::string& file);

 private:
  ShelvedModel shelve(const std::string& key, ModelLoad load);

  Engine& engine_;
  std::filesystem::path folder_;
  ImageNamer imageNamer_;
  ModelLimits limits_;
  std::map<std::string, ShelvedModel, std::less<>> models_;
};

/// The engine's model shelf, added on first use.
ModelShelf& modelShelf(Engine& engine);

/// Builds the model's node tree under `parent` (or as a root), one object per node with its
/// placement, and a custom mesh renderer with the node's materials where the node has a mesh.
/// Returns the object of the model's first root node.
GameObject& instantiate(Scene& scene, GameObject* parent, const ShelvedModel& model);

/// Gives `object` a custom mesh renderer drawing mesh `mesh` of `model` with its materials.
MeshRenderer& attachMesh(GameObject& object, const ShelvedModel& model, int mesh);

}  // namespace rw::render::gltf
