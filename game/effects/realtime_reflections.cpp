/*
 * Renders the surroundings of an object into a cube texture and gives it to the renderers below
 * the object and to the listed probes. `start` sets up the probes and draws all faces once;
 * `lateUpdate` then refreshes either one face or all of them per frame. Both go through
 * `UpdateCubemap`, which makes the camera and texture when they are absent. An empty `materials`
 * list turns this drawing off.
 */
#include "game/effects/realtime_reflections.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_device.hpp"

namespace ringway {
namespace {

// The root is searched even while inactive, but an inactive child is skipped with its whole
// subtree.
void collectRenderers(rw::GameObject& object, bool root, std::vector<rw::render::Renderer*>& into) {
  if (!root && !object.activeInHierarchy()) {
    return;
  }
  for (const auto& component : object.components()) {
    if (auto* renderer = dynamic_cast<rw::render::Renderer*>(component.get());
        renderer != nullptr && !renderer->destroyed()) {
      into.push_back(renderer);
    }
  }
  for (const rw::ObjectHandle& child : object.children()) {
    if (rw::GameObject* c = child.get()) {
      collectRenderers(*c, false, into);
    }
  }
}

}  // namespace

void RealtimeReflections::onEnable() {
  layerMask = 0xFFFFFFFFU;
}

void RealtimeReflections::start() {
  for (const auto& handle : reflectionProbes) {
    rw::render::ReflectionProbe* probe = handle.get();
    if (probe == nullptr) {
      continue;
    }
    probe->mode = rw::render::ReflectionProbeMode::Realtime;
    probe->boxProjection = true;
    probe->resolution = cubemapSize;
    // Parenting comes first, because the zero local position is meant relative to the new parent.
    probe->gameObject().setParent(gameObject().parent());
    probe->gameObject().transform().localPosition = glm::vec3(0.0F);
  }
  if (!materials.empty()) {
    UpdateCubemap(rw::render::AllCubeFaces);
  }
}

void RealtimeReflections::lateUpdate() {
  if (materials.empty()) {
    return;
  }
  if (oneFacePerFrame) {
    // Frame 13 gives 13 % 6 = 1 and so mask 2; six consecutive frames cover the whole cube.
    UpdateCubemap(1 << static_cast<int>(engine().frameCount() % 6));
  } else {
    UpdateCubemap(rw::render::AllCubeFaces);
  }
}

// Runs only when a texture is made, so a renderer added afterwards is not given the texture until
// it is next remade.
void RealtimeReflections::handOut() {
  std::vector<rw::render::Renderer*> renderers;
  collectRenderers(gameObject(), true, renderers);
  for (rw::render::Renderer* renderer : renderers) {
    for (const rw::render::MaterialRef& material : renderer->sharedMaterials()) {
      if (material != nullptr && material->hasProperty(CubeProperty)) {
        material->setTexture(CubeProperty, renderTexture->name());
      }
    }
  }
  for (const auto& handle : reflectionProbes) {
    if (rw::render::ReflectionProbe* probe = handle.get()) {
      probe->customTexture = renderTexture->name();
    }
  }
}

void RealtimeReflections::UpdateCubemap(int faceMask) {
  rw::render::RenderDevice* device = rw::render::renderDevice(engine());
  if (device == nullptr) {
    return;
  }
  // Mask and clip distances are copied only when the camera is made; later changes to the fields
  // wait for a new camera.
  if (!cam) {
    rw::GameObject& object = gameObject().scene().create("CubemapCamera");
    object.transform().setPosition(transform().position());
    object.transform().setRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    auto& camera = object.addComponent<rw::render::Camera>();
    camera.cullingMask = layerMask;
    camera.nearClip = nearClip;
    camera.farClip = farClip;
    camera.setEnabled(false);  // it draws only on request
    cam = camera.handleAs<rw::render::Camera>();
  }
  if (renderTexture == nullptr) {
    renderTexture = device->createRenderTexture("__CubemapReflection" + std::to_string(handle().slotIndex()),
                                                cubemapSize, cubemapSize, 16, rw::render::TextureShape::Cube);
    renderTexture->isPowerOfTwo = true;
    renderTexture->hideAndDontSave = true;
    handOut();
  }
  // The camera is not a child of this object, so it has to be moved here before each draw.
  cam->gameObject().transform().setPosition(transform().position());
  device->renderCubemap(*cam, renderTexture, faceMask);
}

void RealtimeReflections::onDisable() {
  if (rw::render::Camera* camera = cam.get()) {
    engine().destroy(camera->gameObject());
  }
  // Clearing both makes the next `UpdateCubemap` build them again and hand out the new texture.
  cam = {};
  renderTexture.reset();
}

}  // namespace ringway
