/*
 * Instantiates the shared figure model under a new root, sets its shadow casting, then looks up
 * each body part by node name and returns the handles as a `Figure`.
 */
#include "content/figures/figure.hpp"

#include "content/world/world_models.hpp"
#include "engine/render/gltf/model_shelf.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ringway::content {
namespace {

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The starting object itself is not compared, so a figure whose own name equals a part's
// does not hide that part.
rw::GameObject* findBelow(rw::GameObject& object, std::string_view name) {
  for (const rw::ObjectHandle& handle : object.children()) {
    rw::GameObject* child = handle.get();
    if (child == nullptr) {
      continue;
    }
    if (child->name() == name) {
      return child;
    }
    if (rw::GameObject* found = findBelow(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

// Recurses through all live descendants, since the model's meshes may sit at any depth.
void switchShadows(rw::GameObject& object, bool cast) {
  if (auto* renderer = object.getComponent<rw::render::MeshRenderer>()) {
    renderer->castShadows = cast;
  }
  for (const rw::ObjectHandle& handle : object.children()) {
    if (rw::GameObject* child = handle.get()) {
      switchShadows(*child, cast);
    }
  }
}

}  // namespace

Figure buildFigure(rw::Scene& scene, rw::GameObject& parent, const std::string& name, bool castShadows) {
  rw::GameObject& root = scene.create(name, &parent);
  rw::render::gltf::instantiate(scene, &root, worldModels(scene.engine()).get(std::string(FigureModelFile)));
  // Has to follow `instantiate`, which creates the objects it walks over.
  switchShadows(root, castShadows);
  auto part = [&root](std::string_view node) {
    rw::GameObject* found = findBelow(root, node);
    return found != nullptr ? found->handle() : rw::ObjectHandle{};
  };
  Figure figure;
  figure.root = root.handle();
  figure.hips = part("Hips");
  figure.torso = part("Torso");
  figure.head = part("Head");
  figure.leftArm = {part("UpperArm_L"), part("LowerArm_L"), part("Hand_L")};
  figure.rightArm = {part("UpperArm_R"), part("LowerArm_R"), part("Hand_R")};
  figure.leftLeg = {part("UpperLeg_L"), part("LowerLeg_L"), part("Foot_L")};
  figure.rightLeg = {part("UpperLeg_R"), part("LowerLeg_R"), part("Foot_R")};
  return figure;
}

}  // namespace ringway::content
