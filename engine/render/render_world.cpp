/*
 * Stores a sky and an environment for each scene in two separate maps keyed by the scene's
 * address. The overloads without a scene look up the active one and forward to the overloads that
 * take one, and sceneUnloading() drops both entries. installRender() registers the instance that
 * renderWorld() later finds.
 */
#include "engine/render/render_world.hpp"

#include <utility>

namespace rw::render {

MaterialRef RenderWorld::skyMaterial(const Scene& scene) const {
  const auto it = skies_.find(&scene);
  return it == skies_.end() ? nullptr : it->second;
}

void RenderWorld::setSkyMaterial(const Scene& scene, MaterialRef material) {
  if (material == nullptr) {
    skies_.erase(&scene);
  } else {
    skies_.insert_or_assign(&scene, std::move(material));
  }
}

MaterialRef RenderWorld::skyMaterial() const {
  const Scene* active = engine_.scenes().active();
  return active == nullptr ? nullptr : skyMaterial(*active);
}

void RenderWorld::setSkyMaterial(MaterialRef material) {
  if (const Scene* active = engine_.scenes().active()) {
    setSkyMaterial(*active, std::move(material));
  }
}

// Hands out a copy, so edits to the result take effect only once passed to setEnvironment().
std::optional<Environment> RenderWorld::environment(const Scene& scene) const {
  const auto it = environments_.find(&scene);
  return it == environments_.end() ? std::nullopt : std::optional<Environment>(it->second);
}

void RenderWorld::setEnvironment(const Scene& scene, const Environment& environment) {
  environments_.insert_or_assign(&scene, environment);
}

void RenderWorld::clearEnvironment(const Scene& scene) {
  environments_.erase(&scene);
}

std::optional<Environment> RenderWorld::environment() const {
  const Scene* active = engine_.scenes().active();
  return active == nullptr ? std::nullopt : environment(*active);
}

void RenderWorld::sceneUnloading(Scene& scene) {
  // An entry left behind would hold its material and could be found by a later scene allocated at
  // the same address.
  skies_.erase(&scene);
  environments_.erase(&scene);
}

RenderWorld& installRender(Engine& engine) {
  if (auto* existing = engine.system<RenderWorld>()) {
    return *existing;
  }
  return engine.addSystem<RenderWorld>(engine);
}

RenderWorld* renderWorld(const Engine& engine) {
  return engine.system<RenderWorld>();
}

}  // namespace rw::render
