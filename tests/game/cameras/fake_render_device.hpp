/*
 * Records what components ask of the renderer, so that a test can inspect the requests afterwards.
 * It is an engine system as well as a render device, so a test adds it to the engine before
 * loading a scene that uses it. Requests are appended in call order and are not cleared here, so a
 * test of a later phase has to compare sizes or clear the lists.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_device.hpp"

namespace ringway::testing {

/// A render device that draws nothing and records every request, for components that use one.
class FakeRenderDevice final : public rw::EngineSystem, public rw::render::RenderDevice {
 public:
  // The culling mask and light count are copied at the time of the call, so later changes to the
  // camera or device do not alter the record.
  struct CameraDraw {
    rw::Handle<rw::render::Camera> camera;
    rw::render::ViewOverrides overrides;
    rw::render::RenderTextureRef target;
    std::uint32_t cullingMask = 0;
    int pixelLights = 0;
  };
  struct CubeDraw {
    rw::Handle<rw::render::Camera> camera;
    rw::render::RenderTextureRef target;
    int faceMask = 0;
  };
  struct Shot {
    std::filesystem::path file;
    int superSize = 0;
  };

  void renderCamera(const rw::render::Camera& camera, const rw::render::ViewOverrides& overrides,
                    const rw::render::RenderTextureRef& target) override {
    cameraDraws.push_back(
        {camera.handleAs<rw::render::Camera>(), overrides, target, camera.cullingMask, pixelLights});
  }
  void renderCubemap(const rw::render::Camera& camera, const rw::render::RenderTextureRef& target,
                     int faceMask) override {
    cubeDraws.push_back({camera.handleAs<rw::render::Camera>(), target, faceMask});
  }
  rw::render::RenderTextureRef createRenderTexture(std::string name, int width, int height, int depthBits,
                                                   rw::render::TextureShape shape) override {
    // The caller and `created` get the same texture reference, so a test can match the target of a
    // draw against it.
    auto made = rw::render::makeRenderTexture(std::move(name), width, height, depthBits, shape);
    created.push_back(made);
    return made;
  }
  [[nodiscard]] int pixelLightCount() const override { return pixelLights; }
  void setPixelLightCount(int count) override { pixelLights = count; }
  [[nodiscard]] glm::ivec2 screenSize() const override { return {1280, 720}; }
  // Writes no file, so code that looks for the picture afterwards will not find one.
  std::optional<std::string> captureScreenshot(const std::filesystem::path& file, int superSize) override {
    shots.push_back({file, superSize});
    return std::nullopt;
  }
  // Goes into the same list as captureScreenshot; a Shot does not tell which of the two was
  // called.
  void requestScreenshot(const std::filesystem::path& file, int superSize) override {
    shots.push_back({file, superSize});
  }

  std::vector<CameraDraw> cameraDraws;
  std::vector<CubeDraw> cubeDraws;
  std::vector<rw::render::RenderTextureRef> created;
  std::vector<Shot> shots;
  // Starts above zero, so a test can see a component lower the count and put it back.
  int pixelLights = 4;
};

}  // namespace ringway::testing
