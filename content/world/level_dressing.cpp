#include "content/world/level_dressing.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "content/world/ground_meshes.hpp"
#include "content/world/ground_shape.hpp"
#include "content/world/scenery_layout.hpp"
#include "content/world/time_of_day.hpp"
#include "content/world/world_models.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_levels.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_world.hpp"

namespace ringway::content {
namespace {

/// The layer a wet road's mirror leaves out: the land and the scenery would double the cost of
/// a wet level for a reflection that shows the vehicle, the gates and the sky just as well.
constexpr int UnreflectedLayer = 4;

/// The texture of the land for each terrain of the level data.
std::string groundTexture(const std::string& terrain) {
  if (terrain == "sand" || terrain == "snow") {
    return "textures/" + terrain;
  }
  return terrain == "asphalt" ? "textures/dirt" : "textures/grass";
}

rw::render::MaterialRef textured(const std::string& name, const std::string& texture, float gloss) {
  rw::render::MaterialRef material = rw::render::makeMaterial(name);
  material->setMainTexture(texture);
  material->setFloat("_GlossMapScale", gloss);
  return material;
}

rw::render::MeshRenderer& customMesh(rw::GameObject& object, const std::string& mesh) {
  auto& renderer = object.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = rw::render::MeshKind::Custom;
  renderer.meshName = mesh;
  return renderer;
}

/// The mesh of the first node with one, placed as the model places it.
const rw::render::MeshData* firstMesh(const rw::render::gltf::ShelvedModel& model, glm::mat4& placement,
                                      int& index) {
  for (std::size_t n = 0; n < model.model->nodes.size(); ++n) {
    const int mesh = model.model->nodes[n].mesh;
    if (mesh >= 0) {
      placement = model.model->modelMatrix(n);
      index = mesh;
      return &model.model->meshes[static_cast<std::size_t>(mesh)].data;
    }
  }
  return nullptr;
}

}  // namespace

void LevelDressing::onEnable() {
  if (rw::render::RenderWorld* world = rw::render::renderWorld(engine())) {
    if (!knownTimeOfDay(level.timeOfDay)) {
      engine().log().warning("Level " + std::to_string(level.number) + " asks for the time of day '" +
                             level.timeOfDay + "', which is lit as noon");
    }
    world->setEnvironment(gameObject().scene(), timeOfDay(level.timeOfDay));
    // The sky picture of the same time of day, whose horizon the fog above fades into.
    world->setSkyMaterial(gameObject().scene(), timeOfDaySky(level.timeOfDay));
  }
  if (!built_ && rw::render::renderDevice(engine()) != nullptr) {
    build();
  }
}

void LevelDressing::build() {
  built_ = true;
  rw::render::RenderWorld* world = rw::render::renderWorld(engine());
  if (world == nullptr) {
    return;
  }
  rw::render::MeshLibrary& meshes = world->meshes();
  rw::Scene& scene = gameObject().scene();
  const std::string prefix = "level" + std::to_string(level.number) + "/";
  const GroundShape ground(level);

  // The land and the road's edges: built once a run, then found by name.
  if (meshes.find(prefix + "terrain") == nullptr) {
    meshes.add(prefix + "terrain", buildTerrain(ground));
    meshes.add(prefix + "edges", buildRoadEdges(level));
  }
  rw::GameObject& land = scene.create("Terrain", &gameObject());
  land.setLayer(UnreflectedLayer);
  auto& landRenderer = customMesh(land, prefix + "terrain");
  landRenderer.castShadows = false;
  landRenderer.setSharedMaterial(textured("Ground " + level.terrain, groundTexture(level.terrain), 0.05F));
  rw::GameObject& edges = scene.create("RoadEdges", &gameObject());
  auto& edgeRenderer = customMesh(edges, prefix + "edges");
  edgeRenderer.castShadows = false;
  edgeRenderer.setSharedMaterials(
      {textured("Shoulder", "textures/dirt", 0.05F), textured("Kerb", "textures/kerb", 0.3F)});

  // The scenery, merged per kind and per patch of land.
  const float density = rw::render::sceneryDensity(engine());
  std::map<std::pair<SceneryKind, std::pair<int, int>>, std::vector<glm::mat4>> patches;
  for (const SceneryPlacement& p : placeScenery(level, ground)) {
    if (p.draw >= density) {
      continue;
    }
    const std::pair<int, int> patch{static_cast<int>(std::floor(p.position.x / patchSize)),
                                    static_cast<int>(std::floor(p.position.z / patchSize))};
    glm::mat4 placement = glm::translate(glm::mat4(1.0F), p.position);
    placement = glm::rotate(placement, glm::radians(p.heading), glm::vec3(0.0F, 1.0F, 0.0F));
    placement = glm::scale(placement, glm::vec3(p.scale));
    patches[{p.kind, patch}].push_back(placement);
  }
  rw::render::gltf::ModelShelf& shelf = worldModels(engine());
  rw::GameObject& scenery = scene.create("Scenery", &gameObject());
  for (const auto& [key, placements] : patches) {
    const rw::render::gltf::ShelvedModel& model = shelf.get(std::string(sceneryModelFile(key.first)));
    glm::mat4 own(1.0F);
    int meshIndex = -1;
    const rw::render::MeshData* part = firstMesh(model, own, meshIndex);
    if (part == nullptr) {
      continue;
    }
    const std::string name = prefix + std::string(sceneryModelFile(key.first)) + "/" +
                             std::to_string(key.second.first) + "," + std::to_string(key.second.second) +
                             "/" + std::to_string(placements.size());
    // Each patch's mesh is centred on the patch, so that the renderer's culling sphere is the
    // patch's and not one about the world's origin.
    const glm::vec3 centre((static_cast<float>(key.second.first) + 0.5F) * patchSize, 0.0F,
                           (static_cast<float>(key.second.second) + 0.5F) * patchSize);
    if (meshes.find(name) == nullptr) {
      std::vector<glm::mat4> placed;
      placed.reserve(placements.size());
      const glm::mat4 toPatch = glm::translate(glm::mat4(1.0F), -centre);
      for (const glm::mat4& p : placements) {
        placed.push_back(toPatch * p * own);
      }
      meshes.add(name, rw::render::mergeCopies(*part, placed));
    }
    rw::GameObject& group = scene.create(std::string(sceneryModelFile(key.first)), &scenery);
    group.setLayer(UnreflectedLayer);
    group.transform().localPosition = centre;
    auto& renderer = rw::render::gltf::attachMesh(group, model, meshIndex);
    renderer.meshName = name;
    // Low things cast little shadow worth its cost; trees and buildings do.
    renderer.castShadows = key.first != SceneryKind::Bush && key.first != SceneryKind::Boulder &&
                           key.first != SceneryKind::Fence && key.first != SceneryKind::Sign;
  }
}

}  // namespace ringway::content
