#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {
class Engine;
class TypeInfo;
}  // namespace rw

namespace rw::render::gl {

/// One mesh renderer to draw, with what the frame worked out about it.
struct DrawItem {
  Handle<MeshRenderer> renderer;
  glm::mat4 world{1.0F};
  glm::mat3 normalMatrix{1.0F};
  glm::vec3 lossyScale{1.0F};
  int layer = 0;
  /// Components on the same object that want to hear before a camera draws it.
  std::vector<Handle<Component>> listeners;
};

struct LightItem {
  LightType type = LightType::Directional;
  /// Colour times intensity.
  glm::vec3 radiance{1.0F};
  glm::vec3 position{0.0F};
  glm::vec3 direction{0.0F, 0.0F, 1.0F};
  float range = 10.0F;
  /// Cosine of half the cone angle (spot lights).
  float spotCos = 0.0F;
};

struct ProbeItem {
  glm::vec3 position{0.0F};
  std::string texture;
};

/// Everything the renderer draws in one frame, gathered from the loaded scenes in one walk.
struct SceneSnapshot {
  std::vector<DrawItem> items;
  std::vector<LightItem> lights;
  /// Enabled cameras on active objects, in the order they draw (rising depth).
  std::vector<Handle<Camera>> cameras;
  std::vector<ProbeItem> probes;
};

/// Walks the loaded scenes and sorts their components into a snapshot. Remembers which component
/// types are of interest, so each type is looked at once.
class SceneCollector {
 public:
  void collect(Engine& engine, SceneSnapshot& into);

 private:
  enum class Kind : std::uint8_t { MeshRenderer, Light, Camera, Probe, Listener, Other };
  Kind kindOf(const Component& component);

  std::unordered_map<const TypeInfo*, Kind> kinds_;
};

}  // namespace rw::render::gl
