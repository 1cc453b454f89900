#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/render/render_texture.hpp"

namespace rw {
class Engine;
}

namespace rw::render {

class Camera;

/// How one camera is being drawn right now: what a surface about to be drawn is told.
struct CameraView {
  Handle<Camera> camera;
  glm::mat4 view{1.0F};
  glm::mat4 projection{1.0F};
  glm::vec3 position{0.0F};
  /// Width / height of what the camera draws into.
  float aspect = 1.0F;
};

/// What a request to draw a camera may change for that one drawing.
struct ViewOverrides {
  std::optional<glm::mat4> view;
  std::optional<glm::mat4> projection;
  /// Draw the back faces instead of the front ones (a mirrored view).
  bool invertCulling = false;
};

/// Bit n of a cube face mask stands for face n (+x, -x, +y, -y, +z, -z).
inline constexpr int AllCubeFaces = 0x3F;

/// The renderer as game code reaches it: drawing a camera on request into a render texture, cube
/// map captures, the per-pixel light budget and screenshots. Only windowed and offscreen runs have
/// one; game code asks `renderDevice(engine)` and does without when it is null.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Draws the loaded scenes as `camera` sees them (its transform, clear settings, culling mask
  /// and clip distances, changed by `overrides`) into `target` (null: the screen). The camera
  /// need not be enabled: a disabled camera is one that draws only on request.
  virtual void renderCamera(const Camera& camera, const ViewOverrides& overrides,
                            const RenderTextureRef& target) = 0;
  /// Draws the faces in `faceMask` of the cube map `target` from the camera's position.
  virtual void renderCubemap(const Camera& camera, const RenderTextureRef& target, int faceMask) = 0;

  /// A render texture that materials can sample under `name` (see `makeRenderTexture` for the
  /// limits). It lives as long as someone holds it; dropping the last reference destroys it.
  virtual RenderTextureRef createRenderTexture(std::string name, int width, int height, int depthBits,
                                               TextureShape shape) = 0;

  /// Point and spot lights lit per pixel; the rest are left out.
  [[nodiscard]] virtual int pixelLightCount() const = 0;
  virtual void setPixelLightCount(int count) = 0;

  /// Screen size in pixels (the window's drawable area).
  [[nodiscard]] virtual glm::ivec2 screenSize() const = 0;

  /// Draws the current state of the game (scene and interface) at `superSize` times the screen
  /// size and writes it to `file` as PNG, replacing the file only once the image is complete. The
  /// error text when that fails.
  virtual std::optional<std::string> captureScreenshot(const std::filesystem::path& file, int superSize) = 0;
  /// The same, done at the end of this frame's drawing (what a component calling it mid-frame
  /// expects: the picture shows the frame it asked in). Failures are logged.
  virtual void requestScreenshot(const std::filesystem::path& file, int superSize) = 0;
};

/// The engine's render device, or null when the run draws nothing.
[[nodiscard]] RenderDevice* renderDevice(const Engine& engine);

/// Implemented by components that must act whenever a camera is about to draw their object (a
/// reflection rendering the mirrored scene first). The renderer calls it for every object it is
/// about to draw for a camera, once per camera drawing, before the camera draws anything.
class WillRenderListener {
 public:
  virtual ~WillRenderListener() = default;
  virtual void willRenderObject(const CameraView& current, RenderDevice& device) = 0;
};

}  // namespace rw::render
