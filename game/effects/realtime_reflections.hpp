#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/reflection_probe.hpp"
#include "engine/render/render_texture.hpp"

namespace ringway {

/// Captures a cube map of the surroundings from this object's position, all six faces every frame
/// or one face per frame, and hands it to the materials of this object's renderers (and its active
/// children's) that have a "_Cube" property, and to `reflectionProbes`. Nothing is captured while
/// `materials` is empty.
class RealtimeReflections : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RealtimeReflections";
  static constexpr std::string_view CubeProperty = "_Cube";

  int cubemapSize = 128;
  float nearClip = 0.01F;
  float farClip = 500.0F;
  bool oneFacePerFrame = false;
  std::vector<rw::render::MaterialRef> materials;
  std::vector<rw::Handle<rw::render::ReflectionProbe>> reflectionProbes;
  std::uint32_t layerMask = 0xFFFFFFFFU;
  rw::Handle<rw::render::Camera> cam;
  rw::render::RenderTextureRef renderTexture;

  void onEnable() override;
  void start() override;
  void lateUpdate() override;
  void onDisable() override;

  /// Draws the faces in `faceMask` (bit n for face n), making the capture camera and the cube map
  /// on first use. Does nothing in a run that draws nothing.
  void UpdateCubemap(int faceMask);

 private:
  void handOut();
};

}  // namespace ringway
