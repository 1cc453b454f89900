#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gpu_mesh.hpp"
#include "engine/render/gl/scene_snapshot.hpp"
#include "engine/render/gl/shader_program.hpp"
#include "engine/render/gl/shader_sources.hpp"
#include "engine/render/gl/shadow_map.hpp"
#include "engine/render/gl/surface_programs.hpp"
#include "engine/render/material.hpp"

namespace rw::render::gl {

/// A texture as the drawer binds it.
struct BoundTexture {
  GLuint id = 0;
  GLenum target = GL_TEXTURE_2D;
};

/// Turns a material's texture name into a texture (a render texture of that name, or a file).
class TextureResolver {
 public:
  virtual ~TextureResolver() = default;
  /// Nothing (id 0) for an empty name or one that cannot be found.
  virtual BoundTexture resolve(const std::string& name) = 0;
};

/// The material a renderer draws slot `slot` with when it has none there.
using FallbackMaterial = std::function<MaterialRef(const MeshRenderer& renderer, std::size_t slot)>;

/// One drawing of the scene from one point of view, into the framebuffer bound now.
struct ViewParams {
  glm::mat4 view{1.0F};
  glm::mat4 projection{1.0F};
  glm::vec3 position{0.0F};
  ClearMode clearMode = ClearMode::Sky;
  glm::vec4 clearColor{0.0F, 0.0F, 0.0F, 1.0F};
  /// The sky drawn for `ClearMode::Sky`; none: the clear colour.
  MaterialRef sky;
  std::uint32_t cullingMask = 0xFFFFFFFFU;
  /// Front faces wind counter-clockwise on screen (a view that is not mirrored the way the
  /// game's cameras are).
  bool counterClockwiseFront = false;
  int pixelLightCount = 4;
  /// The scene's light and air; none: worked out from the sky material as before environments.
  std::optional<Environment> environment;
  /// The sun's shadow map to test lit surfaces against; null: no real shadows.
  const ShadowMap* shadow = nullptr;
  /// Blob shadows under the renderers that ask for one (drawn where there is no shadow map).
  bool blobShadows = false;
  /// Cube map and planar reflections are sampled.
  bool reflections = true;
  /// Glossy surfaces without a cube map of their own take the nearest probe's.
  bool probes = true;
};

/// The sun of a view: the environment's, or the first directional light of a scene without one.
struct Sun {
  bool present = false;
  glm::vec3 direction{0.0F, -1.0F, 0.0F};
  glm::vec3 radiance{1.0F};
};
[[nodiscard]] Sun sunOf(const std::optional<Environment>& environment, const SceneSnapshot& scene);

/// Draws the snapshot's items for one view: the clear or the sky, then opaque surfaces, then
/// transparent ones back to front.
class SceneDrawer {
 public:
  explicit SceneDrawer(const GlApi& api);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  /// Compiles the programs nearly every scene needs.
  GlStatus initialise();
  /// Draws what `view` sees. Programs built on first use that do not build leave their surfaces
  /// (or blob shadows) out; the first such failure of the draw is given back.
  GlStatus draw(const ViewParams& view, const SceneSnapshot& scene, TextureResolver& textures,
                const FallbackMaterial& fallback);

  [[nodiscard]] MeshCache& meshes() { return meshes_; }
  /// Draw calls made by the last `draw` (for the benchmarks).
  [[nodiscard]] int lastDrawCalls() const { return drawCalls_; }

 private:
  struct Pending {
    const DrawItem* item;
    const GpuMesh* mesh;
    std::size_t subMesh;
    MaterialRef material;
    float distance;
  };
  /// The lights of one view, as the programs take them.
  struct ViewLights {
    int directional = 0;
    std::array<glm::vec3, shaders::MaxDirectionalLights> directions{};
    std::array<glm::vec3, shaders::MaxDirectionalLights> colors{};
    int points = 0;
    std::array<glm::vec4, shaders::MaxPointLights> positions{};
    std::array<glm::vec3, shaders::MaxPointLights> pointColors{};
    std::array<glm::vec4, shaders::MaxPointLights> spots{};
  };

  void gatherLights(const ViewParams& view, const SceneSnapshot& scene);
  void setAir(const ViewParams& view);
  void drawBlobShadows(const ViewParams& view, const SceneSnapshot& scene);
  /// Keeps `status` as the draw's failure unless an earlier one is kept already.
  void noteFailure(const GlStatus& status);
  void makeCloudTexture();
  void drawSky(const ViewParams& view, TextureResolver& textures);
  void setViewUniforms(SurfaceProgram& surface, const ViewParams& view);
  void drawPending(const Pending& pending, const ViewParams& view, const SceneSnapshot& scene,
                   TextureResolver& textures);

  const GlApi* api_;
  MeshCache meshes_;
  SurfacePrograms programs_;
  ShaderProgram sky_;
  ShaderProgram blob_;
  GLuint emptyVao_ = 0;
  GLuint clouds_ = 0;
  bool blobTried_ = false;
  GlStatus blobBuilt_;
  /// The first failure of the draw under way.
  GlStatus drawFailure_;
  std::vector<Pending> opaque_;
  std::vector<Pending> transparent_;
  ViewLights lights_;
  glm::mat4 viewProjection_{1.0F};
  glm::vec3 ambientSky_{0.35F};
  glm::vec3 ambientGround_{0.35F};
  glm::vec3 fogColor_{0.7F};
  /// As the programs take it: linear start and 1 / range, or an exponential density.
  glm::vec3 fog_{0.0F};
  bool hasFog_ = false;
  Sun sun_;
  std::uint64_t viewSerial_ = 0;
  const SurfaceProgram* current_ = nullptr;
  int drawCalls_ = 0;
};

}  // namespace rw::render::gl
