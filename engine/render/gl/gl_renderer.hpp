#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/gl/composite_drawer.hpp"
#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gl_status.hpp"
#include "engine/render/gl/overlay_drawer.hpp"
#include "engine/render/gl/pixel_textures.hpp"
#include "engine/render/gl/render_target.hpp"
#include "engine/render/gl/scene_drawer.hpp"
#include "engine/render/gl/scene_snapshot.hpp"
#include "engine/render/gl/shadow_map.hpp"
#include "engine/render/gl/texture_files.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/render_device.hpp"

namespace rw::render::gl {

struct GlRendererSettings {
  /// Where the texture names of materials are looked up ("road" is road.png there).
  std::filesystem::path assetFolder;
  /// The drawable size of the window, in pixels, asked every frame.
  std::function<glm::ivec2()> drawableSize;
  /// Materials for renderers that bring none; none given: a plain grey.
  FallbackMaterial fallback;
  /// Whether the window's framebuffer has a depth buffer, so that a scene at full size without
  /// multisampling can be drawn into it directly.
  bool screenHasDepth = false;
};

/// The OpenGL objects of one context: functions, programs, the interface drawer. Made before the
/// renderer joins the engine, so that a context unable to draw is found out first.
class GlResources {
 public:
  /// The resources for the context current on this thread, or the reason there are none.
  static GlMade<std::unique_ptr<GlResources>> create(ProcLoader loader, Log& log);

  [[nodiscard]] const GlApi& api() const { return api_; }
  /// "vendor | renderer | version" of the context.
  [[nodiscard]] const std::string& description() const { return description_; }

 private:
  friend class GlRenderer;
  GlResources() = default;

  GlApi api_;
  std::string description_;
  int maxSamples_ = 0;
  int maxSize_ = 4096;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<CompositeDrawer> composite_;
  std::unique_ptr<ShadowMap> shadow_;
  std::unique_ptr<OverlayDrawer> overlay_;
};

/// The renderer of windowed and offscreen runs: in the frame's render place it draws every enabled
/// camera of the loaded scenes in depth order at the quality level's render scale and
/// anti-aliasing, then the interface over it at full size. It is also the engine's render device
/// (cameras drawn on request, render textures, cube maps, screenshots).
///
/// Needs its context current on the engine's thread whenever the engine runs.
class GlRenderer final : public EngineSystem,
                         public RenderDevice,
                         private TextureResolver,
                         private OverlayTextures {
 public:
  GlRenderer(Engine& engine, std::unique_ptr<GlResources> resources, GlRendererSettings settings);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void render() override;

  // --- RenderDevice ---
  void renderCamera(const Camera& camera, const ViewOverrides& overrides,
                    const RenderTextureRef& target) override;
  void renderCubemap(const Camera& camera, const RenderTextureRef& target, int faceMask) override;
  RenderTextureRef createRenderTexture(std::string name, int width, int height, int depthBits,
                                       TextureShape shape) override;
  [[nodiscard]] int pixelLightCount() const override { return pixelLightCount_; }
  void setPixelLightCount(int count) override { pixelLightCount_ = std::max(count, 0); }
  [[nodiscard]] glm::ivec2 screenSize() const override;
  std::optional<std::string> captureScreenshot(const std::filesystem::path& file, int superSize) override;
  void requestScreenshot(const std::filesystem::path& file, int superSize) override;

  /// The last frame's figures.
  struct Stats {
    int cameras = 0;
    int drawCalls = 0;
    int items = 0;
  };
  [[nodiscard]] const Stats& stats() const { return stats_; }
  [[nodiscard]] const GlResources& resources() const { return *resources_; }
  /// The quality level the last frame was drawn at.
  [[nodiscard]] int appliedQuality() const { return appliedQuality_; }

 private:
  struct FlatTexture {
    std::weak_ptr<RenderTexture> source;
    std::unique_ptr<RenderTarget> target;
  };
  struct CubeTexture {
    std::weak_ptr<RenderTexture> source;
    std::unique_ptr<CubeTarget> target;
  };
  struct PendingShot {
    std::filesystem::path file;
    int superSize = 1;
  };

  BoundTexture resolve(const std::string& name) override;
  void* textureForFile(const std::filesystem::path& file, glm::ivec2* size) override;

  void applyQuality();
  void refreshSnapshot();
  void purgeTextures();
  /// The whole picture (cameras, then the interface) into framebuffer `finalFramebuffer` of `size`.
  void drawFrame(GLuint finalFramebuffer, glm::ivec2 size, int superSize);
  void drawOverlay(glm::ivec2 size, int superSize);
  /// One camera into `target` (bound again after the listeners had their turn).
  void drawCamera(const Camera& camera, const ViewOverrides& overrides,
                  const std::function<void()>& bindTarget, glm::ivec2 targetSize, bool counterClockwise);
  void notifyListeners(const CameraView& current, const glm::mat4& viewProjection, std::uint32_t cullingMask);
  [[nodiscard]] MaterialRef skyFor(const Camera& camera) const;
  /// The screen effects on the drawn cameras (their objects or anything below them).
  [[nodiscard]] ScreenLook screenLook(const std::vector<Handle<Camera>>& cameras) const;
  RenderTarget& flatTarget(const RenderTexture& texture);
  CubeTarget& cubeTarget(const RenderTexture& texture);

  Engine& engine_;
  std::unique_ptr<GlResources> resources_;
  GlRendererSettings settings_;
  TextureFiles files_;
  PixelTextures pixelImages_;
  SceneCollector collector_;
  SceneSnapshot snapshot_;
  std::uint64_t snapshotFrame_ = ~std::uint64_t{0};
  RenderTarget sceneTarget_;
  RenderTarget resolveTarget_;
  RenderTarget captureScene_;
  RenderTarget captureFinal_;
  std::map<std::string, std::weak_ptr<RenderTexture>, std::less<>> namedTextures_;
  std::map<std::uint64_t, FlatTexture> flatTextures_;
  std::map<std::uint64_t, CubeTexture> cubeTextures_;
  std::vector<PendingShot> pendingShots_;
  MaterialRef defaultMaterial_;
  bool captureFinalHasDepth_ = false;
  int appliedQuality_ = -1;
  int pixelLightCount_ = 4;
  int nesting_ = 0;
  Stats stats_;
  GlFailureLog failures_;
};

/// Makes the renderer for the context current now and adds it to `engine`; null, with the failure,
/// when the context cannot be used.
GlMade<GlRenderer*> installGlRenderer(Engine& engine, ProcLoader loader, GlRendererSettings settings);

}  // namespace rw::render::gl
