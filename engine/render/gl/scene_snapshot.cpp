/*
 * Gathers what a frame draws by walking the objects of the loaded scenes once and sorting their
 * live, enabled components into a snapshot of items, lights, cameras and probes.
 * SceneCollector::collect drives the walk and asks kindOf what each component is; the answer is
 * cached per type and outlives the frame, while the snapshot is emptied and refilled on each call.
 * Renderers and listeners are held back until all components of their object are seen, and cameras
 * until the whole walk is over, because they still have to be paired or sorted.
 */
#include "engine/render/gl/scene_snapshot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/reflection_probe.hpp"
#include "engine/render/render_device.hpp"

namespace rw::render::gl {
namespace {

// Column lengths are never negative, so a mirrored axis loses its sign here: a scale of (-2, 1, 1)
// comes out as (2, 1, 1).
glm::vec3 lossyScaleOf(const glm::mat4& world) {
  return {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
          glm::length(glm::vec3(world[2]))};
}

LightItem lightItem(const Light& light) {
  const Transform& t = light.gameObject().transform();
  LightItem item;
  item.type = light.type;
  item.radiance = light.color * std::max(light.intensity, 0.0F);
  item.position = t.position();
  item.direction = glm::normalize(t.forward());
  item.range = std::max(light.range, 1e-3F);
  // The cone angle is the full opening, so it is halved first: 60 degrees gives cos(30) = 0.866.
  // The clamp keeps the half angle between 0.5 and 89.5 degrees, where the cosine stays positive
  // and below 1.
  item.spotCos = std::cos(glm::radians(std::clamp(light.spotAngle, 1.0F, 179.0F) * 0.5F));
  return item;
}

}  // namespace

SceneCollector::Kind SceneCollector::kindOf(const Component& component) {
  // The cache is keyed by the address of the type object, so that address has to stay valid and
  // unique for as long as the collector lives.
  const TypeInfo* type = &component.type();
  if (const auto it = kinds_.find(type); it != kinds_.end()) {
    return it->second;
  }
  Kind kind = Kind::Other;
  // The first match wins: a mesh renderer that also implements WillRenderListener counts as a
  // renderer only and is not listed among its object's listeners.
  if (dynamic_cast<const MeshRenderer*>(&component) != nullptr) {
    kind = Kind::MeshRenderer;
  } else if (dynamic_cast<const Light*>(&component) != nullptr) {
    kind = Kind::Light;
  } else if (dynamic_cast<const Camera*>(&component) != nullptr) {
    kind = Kind::Camera;
  } else if (dynamic_cast<const ReflectionProbe*>(&component) != nullptr) {
    kind = Kind::Probe;
  } else if (dynamic_cast<const WillRenderListener*>(&component) != nullptr) {
    kind = Kind::Listener;
  }
  kinds_.emplace(type, kind);
  return kind;
}

void SceneCollector::collect(Engine& engine, SceneSnapshot& into) {
  into.items.clear();
  into.lights.clear();
  into.cameras.clear();
  into.probes.clear();
  std::vector<std::pair<float, Handle<Camera>>> cameras;
  std::vector<Handle<Component>> listeners;
  for (const Scene* scene : engine.scenes().loaded()) {
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy() || object->destroyed()) {
        continue;
      }
      const MeshRenderer* renderer = nullptr;
      listeners.clear();
      for (const auto& component : object->components()) {
        if (component->destroyed() || !component->enabled()) {
          continue;
        }
        switch (kindOf(*component)) {
          case Kind::MeshRenderer:
            // Only the first enabled renderer of an object is drawn; further ones are passed over.
            if (renderer == nullptr) {
              renderer = static_cast<const MeshRenderer*>(component.get());
            }
            break;
          case Kind::Light:
            into.lights.push_back(lightItem(static_cast<const Light&>(*component)));
            break;
          case Kind::Camera: {
            const auto& camera = static_cast<const Camera&>(*component);
            cameras.emplace_back(camera.depth, camera.handleAs<Camera>());
            break;
          }
          case Kind::Probe: {
            const auto& probe = static_cast<const ReflectionProbe&>(*component);
            if (!probe.customTexture.empty()) {
              into.probes.push_back({object->transform().position(), probe.customTexture});
            }
            break;
          }
          case Kind::Listener:
            listeners.push_back(component->handle());
            break;
          case Kind::Other:
            break;
        }
      }
      if (renderer != nullptr) {
        DrawItem item;
        item.renderer = renderer->handleAs<MeshRenderer>();
        item.world = object->transform().worldMatrix();
        // An object scaled flat to nothing has no normals to speak of; it draws nothing anyway.
        const glm::mat3 linear(item.world);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // multiplies a normal's x by 0.5.
        item.normalMatrix = std::abs(glm::determinant(linear)) > 1e-12F ? glm::transpose(glm::inverse(linear))
                                                                        : glm::mat3(1.0F);
        item.lossyScale = lossyScaleOf(item.world);
        item.layer = object->layer();
        item.listeners = listeners;
        into.items.push_back(std::move(item));
      }
    }
  }
  // Stable, so cameras of equal depth keep the order in which the walk met them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : cameras) {
    into.cameras.push_back(entry.second);
  }
}

}  // namespace rw::render::gl
