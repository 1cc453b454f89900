/*
 * Supplies materials for meshes drawn without one. defaultLooks returns a callable that takes a
 * renderer and a material slot; on the first request for a combination it asks lookFor for the
 * plain values, builds a material from them and stores it. Later requests for the same combination
 * return the stored material.
 */
#include "app/window/default_looks.hpp"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace ringway::window {
namespace {

using rw::render::MaterialRef;
using rw::render::MeshKind;

// The defaults let the table below state only what differs: a colour and 0.05F give a dull,
// non-metallic Standard material.
struct Look {
  glm::vec4 color;
  float gloss = 0.2F;
  float metallic = 0.0F;
  const char* shader = "Standard";
};

// Names are matched exactly, and an unknown one falls back to the plain look of its kind. The slot
// matters only for vehicle bodies.
Look lookFor(MeshKind kind, const std::string& name, std::size_t slot) {
  switch (kind) {
    case MeshKind::Plane:
      if (name == "grass") {
        return {{0.33F, 0.55F, 0.25F, 1.0F}, 0.05F};
      }
      if (name == "sand") {
        return {{0.83F, 0.73F, 0.52F, 1.0F}, 0.05F};
      }
      if (name == "snow") {
        return {{0.92F, 0.94F, 0.98F, 1.0F}, 0.3F};
      }
      if (name == "asphalt") {
        return {{0.32F, 0.32F, 0.34F, 1.0F}, 0.1F};
      }
      if (name == "finish") {
        return {{1.0F, 0.84F, 0.2F, 0.8F}, 0.0F, 0.0F, "Unlit/Transparent"};
      }
      return {{0.5F, 0.5F, 0.5F, 1.0F}, 0.1F};
    case MeshKind::RoadStrip:
      return name == "wet" ? Look{{0.12F, 0.13F, 0.15F, 1.0F}, 0.9F}
                           : Look{{0.22F, 0.22F, 0.24F, 1.0F}, 0.15F};
    case MeshKind::Box:
      return name == "barrier" ? Look{{0.85F, 0.16F, 0.1F, 1.0F}, 0.4F}
                               : Look{{0.7F, 0.7F, 0.72F, 1.0F}, 0.3F};
    case MeshKind::Torus:
      return {{1.0F, 0.78F, 0.12F, 1.0F}, 0.85F, 0.6F};
    case MeshKind::Cylinder:
      return name == "nitro" ? Look{{0.1F, 0.5F, 1.0F, 1.0F}, 0.7F} : Look{{0.08F, 0.08F, 0.09F, 1.0F}, 0.1F};
    case MeshKind::VehicleBody:
      if (slot == 1) {
        return {{0.1F, 0.14F, 0.2F, 1.0F}, 0.95F, 0.2F};
      }
      if (slot == 2) {
        // Unlit, so the lamps keep their full colour whatever the scene's lighting.
        return {{1.0F, 0.95F, 0.8F, 1.0F}, 0.0F, 0.0F, "Unlit/Color"};
      }
      return {{0.8F, 0.1F, 0.08F, 1.0F}, 0.75F, 0.3F};
    case MeshKind::Custom:
      break;  // a loaded model brings its own materials
  }
  return {{0.7F, 0.7F, 0.72F, 1.0F}};
}

}  // namespace

rw::render::gl::FallbackMaterial defaultLooks() {
  // Held by shared pointer so that copies of the returned callable use one cache, which lives as
  // long as the last copy. Each call to defaultLooks starts a new cache.
  auto cache = std::make_shared<std::map<std::tuple<MeshKind, std::string, std::size_t>, MaterialRef>>();
  return [cache](const rw::render::MeshRenderer& renderer, std::size_t slot) {
    // All three parts count even where the look ignores one, so slots 0 and 1 of a box get
    // separate materials with equal values.
    auto key = std::make_tuple(renderer.mesh, renderer.meshName, slot);
    auto it = cache->find(key);
    if (it == cache->end()) {
      const Look look = lookFor(renderer.mesh, renderer.meshName, slot);
      MaterialRef material = rw::render::makeMaterial(
          "Default " + std::string(rw::render::meshKindName(renderer.mesh)) + " " + renderer.meshName,
          look.shader);
      material->setColor(look.color);
      material->setFloat("_GlossMapScale", look.gloss);
      material->setFloat("_Metallic", look.metallic);
      it = cache->emplace(std::move(key), std::move(material)).first;
    }
    return it->second;
  };
}

}  // namespace ringway::window
