#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_texture.hpp"

namespace ringway {

/// Makes a flat surface (a wet road, a floor, a mirror) reflect the scene: whenever a camera is
/// about to draw the surface, a hidden reflection camera of that camera draws the scene mirrored
/// in the surface's plane into `m_ReflectionTexture`, and the surface's materials receive the
/// texture ("_ReflectionTex", where they have that property) and the matrix that maps the surface
/// onto it ("_ProjMatrix"). Objects on layer 4 never show in the reflection. The picture is drawn at
/// `m_TextureResolution` times the quality level's `reflectionScale` a side.
class PlanarRealtimeReflection : public rw::Component, public rw::render::WillRenderListener {
 public:
  static constexpr std::string_view TypeName = "PlanarRealtimeReflection";
  /// The layer left out of every reflection.
  static constexpr int HiddenLayer = 4;

  bool m_DisablePixelLights = true;
  int m_TextureResolution = 1024;
  float m_clipPlaneOffset = 0.07F;
  float m_finalClipPlaneOffset = 0.0F;
  bool m_NormalsFromMesh = false;
  bool m_BaseClipOffsetFromMesh = false;
  bool m_BaseClipOffsetFromMeshInverted = false;
  glm::vec3 m_calculatedNormal{0.0F};
  std::uint32_t m_ReflectLayers = 0xFFFFFFFFU;
  /// One reflection camera per camera that draws the surface, made on first use.
  std::vector<std::pair<rw::Handle<rw::render::Camera>, rw::Handle<rw::render::Camera>>> m_ReflectionCameras;
  rw::render::RenderTextureRef m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;
  /// The lowest quality level (an index of `rw::render::QualityLevels`) at which this surface
  /// draws its reflection; below it the surface keeps whatever picture it last had, if any. A
  /// decorative mirror whose cost outweighs it at Medium asks for High.
  int minimumQuality = 0;
  /// Set while any surface draws its reflection, so that reflections never draw reflections.
  static bool s_InsideRendering;

  void willRenderObject(const rw::render::CameraView& current, rw::render::RenderDevice& device) override;
  void onDisable() override;

 private:
  struct MeshPoint {
    glm::vec3 position;
    glm::vec3 normal;
  };
  /// The first vertex of the surface's mesh, or nothing without a mesh renderer.
  [[nodiscard]] std::optional<MeshPoint> firstVertex();
  void ensureTexture(rw::render::RenderDevice& device);
  [[nodiscard]] rw::render::Camera* reflectionCameraFor(const rw::render::Camera& current);

  /// The smallest picture a reflection is drawn at, pixels a side.
  static constexpr int MinTextureSize = 16;

  std::optional<std::pair<rw::render::MeshKind, std::string>> meshKey_;
  /// The side of the picture as made: `m_TextureResolution` times the quality level's share.
  int drawnSize_ = 0;
  MeshPoint first_{};
};

}  // namespace ringway
