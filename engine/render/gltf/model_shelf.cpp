/*
 * Keeps loaded models for reuse and builds scene objects from them. `get` loads a file on first
 * request and passes the outcome to `shelve`, which swaps in a box on failure, registers meshes
 * under generated names and makes the materials; `instantiate` and `attachMesh` then refer to
 * those names and shared materials. Folder, limits and image namer are read while a file is being
 * shelved, so they must be set before its first `get`.
 */
#include "engine/render/gltf/model_shelf.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace rw::render::gltf {
namespace {

/// What a file that cannot be read shows instead: a unit box standing on the ground.
Model standIn(const std::string& name) {
  Model model;
  ModelMesh mesh;
  mesh.name = name;
  mesh.data = buildBox();
  for (Vertex& v : mesh.data.vertices) {
    // Lifting a unit box centred on the origin by half its height moves its bottom from y = -0.5
    // to 0.
    v.position.y += 0.5F;
  }
  mesh.materials = {0};
  model.meshes.push_back(std::move(mesh));
  ModelMaterial grey;
  grey.name = "Missing";
  grey.baseColor = {0.6F, 0.6F, 0.62F, 1.0F};
  model.materials.push_back(grey);
  ModelNode node;
  node.name = name;
  node.mesh = 0;
  model.nodes.push_back(node);
  return model;
}

MaterialRef makeSurface(const std::string& key, const ModelMaterial& source, const ImageNamer& namer) {
  MaterialRef material = makeMaterial(key + "#" + source.name);
  material->setColor(source.baseColor);
  // Shiny where the file says smooth: the renderer's gloss is the opposite of roughness.
  material->setFloat("_GlossMapScale", 1.0F - source.roughness);
  material->setFloat("_Metallic", source.metallic);
  if (source.emissive != glm::vec3(0.0F)) {
    material->setEmission(source.emissive);
  }
  // Calling an empty std::function throws, so `namer` itself is tested too. An empty name from it
  // leaves the material without a texture.
  if (!source.baseColorImage.empty() && namer) {
    if (std::string texture = namer(source.baseColorImage); !texture.empty()) {
      material->setMainTexture(std::move(texture));
    }
  }
  return material;
}

}  // namespace

MaterialRef ShelvedModel::material(std::string_view name) const {
  if (model == nullptr) {
    return nullptr;
  }
  // Both lists run in the same order, so the index of the name is the index of the material. If
  // names repeat, the first one wins.
  for (std::size_t i = 0; i < model->materials.size() && i < materials.size(); ++i) {
    if (model->materials[i].name == name) {
      return materials[i];
    }
  }
  return nullptr;
}

const ShelvedModel& ModelShelf::get(const std::string& file) {
  // The key is the text as given, so two spellings of one path are loaded twice. Failures are kept
  // as well, which is why the file is not tried again.
  if (const auto it = models_.find(file); it != models_.end()) {
    return it->second;
  }
  const std::filesystem::path given(file);
  const std::filesystem::path path = given.is_absolute() ? given : folder_ / given;
  ShelvedModel shelved = shelve(file, loadModelFile(path, limits_));
  // References into a std::map stay valid when more entries are added, so callers may hold on to
  // the result while other models load.
  return models_.emplace(file, std::move(shelved)).first->second;
}

ShelvedModel ModelShelf::shelve(const std::string& key, ModelLoad load) {
  ShelvedModel shelved;
  if (!load.ok()) {
    engine_.log().error(load.error + "; a plain box stands in for it");
    shelved.fallback = true;
    shelved.error = load.error;
    // The box takes the file's bare name: "props/crate.glb" gives "crate".
    load.model = standIn(std::filesystem::path(key).stem().string());
  }
  shelved.model = std::make_shared<const Model>(std::move(*load.model));
  RenderWorld* world = renderWorld(engine_);
  for (std::size_t m = 0; m < shelved.model->meshes.size(); ++m) {
    const ModelMesh& mesh = shelved.model->meshes[m];
    // A key of "car.glb" with "Body" as its first mesh gives "car.glb#0:Body". The number keeps
    // meshes with equal names apart.
    std::string name = key + "#" + std::to_string(m) + ":" + mesh.name;
    // Runs that do not draw keep the nodes and materials but need no vertex data.
    if (world != nullptr && mesh.data.triangleCount() > 0) {
      world->meshes().add(name, mesh.data);
    }
    // Added even when nothing was registered, so that a mesh index from the model also fits this
    // list.
    shelved.meshNames.push_back(std::move(name));
  }
  for (const ModelMaterial& material : shelved.model->materials) {
    shelved.materials.push_back(makeSurface(key, material, imageNamer_));
  }
  return shelved;
}

ModelShelf& modelShelf(Engine& engine) {
  if (auto* existing = engine.system<ModelShelf>()) {
    return *existing;
  }
  return engine.addSystem<ModelShelf>(engine);
}

MeshRenderer& attachMesh(GameObject& object, const ShelvedModel& model, int mesh) {
  auto& renderer = object.addComponent<MeshRenderer>();
  renderer.mesh = MeshKind::Custom;
  // With an unusable mesh index the renderer is still returned, but without a mesh name or
  // materials.
  if (mesh < 0 || static_cast<std::size_t>(mesh) >= model.meshNames.size()) {
    return renderer;
  }
  const auto index = static_cast<std::size_t>(mesh);
  renderer.meshName = model.meshNames[index];
  std::vector<MaterialRef> slots;
  for (const int material : model.model->meshes[index].materials) {
    // One slot per sub-mesh. The reader's -1 becomes a null slot instead of being skipped, which
    // would shift the later materials onto the wrong sub-meshes.
    slots.push_back(material >= 0 && static_cast<std::size_t>(material) < model.materials.size()
                        ? model.materials[static_cast<std::size_t>(material)]
                        : nullptr);
  }
  renderer.setSharedMaterials(std::move(slots));
  return renderer;
}

GameObject& instantiate(Scene& scene, GameObject* parent, const ShelvedModel& model) {
  // Runs parallel to the model's nodes, so a node's parent index can be used here directly.
  std::vector<GameObject*> made;
  made.reserve(model.model->nodes.size());
  GameObject* first = nullptr;
  for (const ModelNode& node : model.model->nodes) {
    // Parents come first in the list, so a node's parent object already exists.
    GameObject* above = node.parent >= 0 ? made[static_cast<std::size_t>(node.parent)] : parent;
    GameObject& object = scene.create(node.name.empty() ? std::string("Node") : node.name, above);
    Transform& t = object.transform();
    t.localPosition = node.translation;
    t.localRotation = node.rotation;
    t.localScale = node.scale;
    if (node.mesh >= 0) {
      attachMesh(object, model, node.mesh);
    }
    made.push_back(&object);
    if (first == nullptr) {
      first = &object;
    }
  }
  // A model always has a node (the reader refuses one without), so `first` is set.
  return *first;
}

}  // namespace rw::render::gltf
