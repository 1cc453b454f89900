/*
 * Draws a mirrored view of the scene each time a camera is about to draw the surface, and hands
 * the picture to the surface's materials. `willRenderObject` drives it all: it derives the mirror
 * plane from the transform or the mesh's first vertex, makes sure of a texture and a reflection
 * camera, renders, then sets the material properties. The texture and cameras are made on demand,
 * reused between draws and given up in `onDisable`. A flag shared by all surfaces stops one
 * reflection from starting another.
 */
#include "game/effects/planar_realtime_reflection.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/quality_levels.hpp"
#include "engine/render/skybox.hpp"
#include "game/effects/reflection_math.hpp"

namespace ringway {

bool PlanarRealtimeReflection::s_InsideRendering = false;

namespace {

constexpr std::string_view ReflectionTexture = "_ReflectionTex";
constexpr std::string_view ProjectionMatrix = "_ProjMatrix";

// The length of each basis column is the scale along that axis; a negative scale comes out
// positive.
glm::vec3 lossyScaleOf(const glm::mat4& world) {
  return {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
          glm::length(glm::vec3(world[2]))};
}

}  // namespace

std::optional<PlanarRealtimeReflection::MeshPoint> PlanarRealtimeReflection::firstVertex() {
  const auto* renderer = gameObject().getComponent<rw::render::MeshRenderer>();
  if (renderer == nullptr) {
    return std::nullopt;
  }
  auto key = std::make_pair(renderer->mesh, renderer->meshName);
  // The mesh is built only when its kind or name changes. An empty mesh is not remembered, so it
  // is tried again on the next call.
  if (meshKey_ != key) {
    const rw::render::MeshData mesh = rw::render::buildMesh(renderer->mesh, renderer->meshName);
    if (mesh.vertices.empty()) {
      return std::nullopt;
    }
    first_ = {mesh.vertices.front().position, mesh.vertices.front().normal};
    meshKey_ = std::move(key);
  }
  return first_;
}

void PlanarRealtimeReflection::ensureTexture(rw::render::RenderDevice& device) {
  // The quality level may draw the picture smaller than asked; a change of level replaces it too.
  const float scale = std::clamp(rw::render::currentQuality(engine()).reflectionScale, 0.0F, 1.0F);
  // A resolution of 1024 at scale 0.5 gives 512; at scale 0 it gives the floor of 16, so the
  // texture never has a side of zero.
  const int size = std::max(MinTextureSize,
                            static_cast<int>(std::lround(static_cast<float>(m_TextureResolution) * scale)));
  if (m_ReflectionTexture != nullptr && m_OldReflectionTextureSize == m_TextureResolution &&
      drawnSize_ == size) {
    return;
  }
  m_ReflectionTexture.reset();
  m_ReflectionTexture =
      device.createRenderTexture("__SurfaceReflection" + std::to_string(handle().slotIndex()), size, size, 16,
                                 rw::render::TextureShape::Flat);
  drawnSize_ = size;
  m_ReflectionTexture->isPowerOfTwo = true;
  m_ReflectionTexture->hideAndDontSave = true;
  m_OldReflectionTextureSize = m_TextureResolution;
}

rw::render::Camera* PlanarRealtimeReflection::reflectionCameraFor(const rw::render::Camera& current) {
  const auto currentHandle = current.handleAs<rw::render::Camera>();
  // Pairs with either camera gone are dropped first, so the lookup below cannot return null, which
  // the caller relies on when it dereferences the result.
  std::erase_if(m_ReflectionCameras, [](const auto& entry) { return !entry.first || !entry.second; });
  for (const auto& [camera, reflection] : m_ReflectionCameras) {
    if (camera == currentHandle) {
      return reflection.get();
    }
  }
  rw::GameObject& object =
      gameObject().scene().create("Surface Refl Camera id" + std::to_string(handle().slotIndex()) + " for " +
                                  std::to_string(currentHandle.slotIndex()));
  auto& camera = object.addComponent<rw::render::Camera>();
  camera.setEnabled(false);  // it draws only on request
  object.addComponent<rw::render::Skybox>();
  object.transform().setPosition(transform().position());
  object.transform().setRotation(transform().rotation());
  m_ReflectionCameras.emplace_back(currentHandle, camera.handleAs<rw::render::Camera>());
  return &camera;
}

// Steps depend on their order: the plane offset is settled first, then the texture and camera are
// obtained, the mirrored draw is made, and only then do the materials receive its result.
void PlanarRealtimeReflection::willRenderObject(const rw::render::CameraView& current,
                                                rw::render::RenderDevice& device) {
  auto* renderer = gameObject().getComponent<rw::render::MeshRenderer>();
  const rw::render::Camera* currentCamera = current.camera.get();
  if (!isActiveAndEnabled() || renderer == nullptr || renderer->sharedMaterial() == nullptr ||
      !renderer->isActiveAndEnabled() || currentCamera == nullptr ||
      engine().platform().qualityLevel() < minimumQuality) {
    return;
  }
  const std::optional<MeshPoint> vertex = firstVertex();
  const glm::mat4 world = transform().worldMatrix();
  if (m_NormalsFromMesh && vertex) {
    // The w of 0 keeps the object's position out of the normal, leaving rotation and scale;
    // normalizing then removes the length.
    m_calculatedNormal = glm::normalize(glm::vec3(world * glm::vec4(vertex->normal, 0.0F)));
  }
  const glm::vec3 p = transform().position();
  const float meshOffset =
      vertex ? glm::length(p - glm::vec3(world * glm::vec4(vertex->position, 1.0F))) : 0.0F;
  // With an offset of 0.07 and the first vertex 0.5 from the pivot, the results are 0.57, -0.43
  // and, with neither flag, 0.07. The first flag wins when both are set.
  if (m_BaseClipOffsetFromMesh && vertex) {
    m_finalClipPlaneOffset = meshOffset + m_clipPlaneOffset;
  } else if (m_BaseClipOffsetFromMeshInverted && vertex) {
    m_finalClipPlaneOffset = m_clipPlaneOffset - meshOffset;
  } else {
    m_finalClipPlaneOffset = m_clipPlaneOffset;
  }

  // Drawing the reflection can bring another surface, or this one, back into this method; the
  // nested call ends here.
  if (s_InsideRendering) {
    return;
  }
  // From here to the reset at the end there must be no early return, or every surface would stop
  // drawing reflections.
  s_InsideRendering = true;
  ensureTexture(device);
  rw::render::Camera& reflection = *reflectionCameraFor(*currentCamera);
  const glm::vec3 n = m_NormalsFromMesh && vertex ? m_calculatedNormal : transform().up();

  // The pixel light count belongs to the device, not to this draw, so it is saved here and put
  // back at the end.
  const int savedPixelLights = device.pixelLightCount();
  if (m_DisablePixelLights) {
    device.setPixelLightCount(0);
  }

  // Lens and background settings are copied on every draw, since the viewing camera may have
  // changed since the last one.
  reflection.clearMode = currentCamera->clearMode;
  reflection.clearColor = currentCamera->clearColor;
  if (currentCamera->clearMode == rw::render::ClearMode::Sky) {
    auto* ownSky = reflection.gameObject().getComponent<rw::render::Skybox>();
    const auto* currentSky = currentCamera->gameObject().getComponent<rw::render::Skybox>();
    if (ownSky != nullptr) {
      // Without a usable sky on the viewing camera, the reflection's own sky is switched off and
      // its material cleared, so none lingers from an earlier draw.
      const bool hasSky = currentSky != nullptr && currentSky->enabled() && currentSky->material != nullptr;
      ownSky->setEnabled(hasSky);
      ownSky->material = hasSky ? currentSky->material : nullptr;
    }
  }
  reflection.farClip = currentCamera->farClip;
  reflection.nearClip = currentCamera->nearClip;
  reflection.fieldOfView = currentCamera->fieldOfView;
  reflection.orthographic = currentCamera->orthographic;
  reflection.orthographicSize = currentCamera->orthographicSize;

  // For an upward normal, a surface at height 2 and an offset of 0.07, d is -2.07, which puts the
  // plane at height 2.07.
  const float d = -glm::dot(n, p) - m_finalClipPlaneOffset;
  const glm::mat4 mirror = reflection::reflectionMatrix(glm::vec4(n, d));
  // The mirror applies first, so world points are reflected and then seen through the viewing
  // camera's own view.
  const glm::mat4 reflectedView = current.view * mirror;
  rw::Transform& reflectionTransform = reflection.gameObject().transform();
  reflectionTransform.setPosition(glm::vec3(mirror * glm::vec4(current.position, 1.0F)));
  const glm::vec3 euler = currentCamera->gameObject().transform().eulerAngles();
  reflectionTransform.setEulerAngles({0.0F, euler.y, euler.z});

  // The plane is expressed in the mirrored camera's space for the oblique projection, whose near
  // plane follows the surface and cuts away what lies behind it.
  const glm::vec4 clipPlane = reflection::cameraSpacePlane(reflectedView, p, n, 1.0F, m_finalClipPlaneOffset);
  rw::render::ViewOverrides overrides;
  overrides.view = reflectedView;
  overrides.projection = reflection::obliqueProjection(current.projection, clipPlane);
  // Mirroring reverses the winding of triangles, so without this the front faces would be culled
  // instead of the back ones.
  overrides.invertCulling = true;
  // Layer 4 is bit 16, so a mask of all layers becomes 0xFFFFFFEF.
  reflection.cullingMask = m_ReflectLayers & ~(1U << static_cast<unsigned>(HiddenLayer));
  device.renderCamera(reflection, overrides, m_ReflectionTexture);
  reflectionTransform.setPosition(current.position);

  // Dividing the scale out leaves the surface's rotation and position; the lower bound of 1e-6
  // avoids a division by zero on a flattened axis.
  const glm::mat4 surface =
      world * glm::scale(glm::mat4(1.0F), 1.0F / glm::max(lossyScaleOf(world), glm::vec3(1e-6F)));
  // Reads right to left: surface to world, through the viewing camera's unmirrored view and
  // projection, then to texture coordinates.
  const glm::mat4 projection = reflection::clipToTexture() * current.projection * current.view * surface;
  for (const rw::render::MaterialRef& material : renderer->sharedMaterials()) {
    if (material == nullptr) {
      continue;
    }
    if (material->hasProperty(ReflectionTexture)) {
      material->setTexture(ReflectionTexture, m_ReflectionTexture->name());
    }
    material->setMatrix(ProjectionMatrix, projection);
  }

  if (m_DisablePixelLights) {
    device.setPixelLightCount(savedPixelLights);
  }
  s_InsideRendering = false;
}

// The reflection cameras are scene objects made by this component, so it must destroy them itself.
// With the list and texture cleared, the next draw after enabling makes new ones.
void PlanarRealtimeReflection::onDisable() {
  m_ReflectionTexture.reset();
  for (const auto& [camera, reflection] : m_ReflectionCameras) {
    if (rw::render::Camera* made = reflection.get()) {
      engine().destroy(made->gameObject());
    }
  }
  m_ReflectionCameras.clear();
}

}  // namespace ringway
