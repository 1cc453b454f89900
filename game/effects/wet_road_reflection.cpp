/*
 * Lets one wet road piece at a time carry a planar reflection. Each late update takes the first
 * active child of the levels root as the level and, when it has changed, gathers that level's wet
 * pieces into surfaces_. It then enables the reflection of the piece nearest to a point ahead of
 * the main camera and disables the previous carrier. Pieces are held by handle, so each use checks
 * that they still exist.
 */
#include "game/effects/wet_road_reflection.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_device.hpp"

namespace ringway {
namespace {

constexpr std::string_view ReflectionTexture = "_ReflectionTex";

/// Distance on the ground (x, z) from `point` to the piece's centre line, which runs along its
/// forward axis for its length (its z scale).
float groundDistance(const rw::Transform& piece, glm::vec3 point) {
  const glm::vec3 centre = piece.position();
  glm::vec3 along = piece.forward();
  along.y = 0.0F;
  const float length = glm::length(along);
  const glm::vec2 p(point.x - centre.x, point.z - centre.z);
  // A piece pointing straight up or down has no direction on the ground, so its centre is used and
  // the division below is avoided.
  if (length < 1e-6F) {
    return glm::length(p);
  }
  const glm::vec2 axis(along.x / length, along.z / length);
  const float half = piece.localScale.z * 0.5F;
  // The clamp keeps the nearest point within the piece: with a z scale of 20, a point 14 along and
  // 3 aside gives t = 10 and a distance of 5.
  const float t = std::clamp(glm::dot(p, axis), -half, half);
  return glm::length(p - axis * t);
}

}  // namespace

void WetRoadReflection::start() {
  if (rw::render::renderDevice(engine()) == nullptr) {
    setEnabled(false);
    return;
  }
  if (wetMaterial == nullptr) {
    wetMaterial = rw::render::makeMaterial("WetRoad");
    wetMaterial->setColor({0.12F, 0.13F, 0.15F, 1.0F});
    wetMaterial->setFloat("_GlossMapScale", 0.9F);
    wetMaterial->setFloat("_ReflectionStrength", 0.45F);
  }
  // Added only when absent, so a texture already set on a supplied material is kept.
  if (!wetMaterial->hasProperty(ReflectionTexture)) {
    wetMaterial->setTexture(ReflectionTexture, "");
  }
}

rw::GameObject* WetRoadReflection::activeLevel() const {
  const rw::GameObject* root = root_.get();
  if (root == nullptr) {
    return nullptr;
  }
  for (const rw::ObjectHandle& child : root->children()) {
    if (rw::GameObject* level = child.get(); level != nullptr && level->activeInHierarchy()) {
      return level;
    }
  }
  return nullptr;
}

void WetRoadReflection::collectWetPieces(rw::GameObject& object) {
  if (auto* renderer = object.getComponent<rw::render::MeshRenderer>();
      renderer != nullptr && renderer->meshName == wetMeshName) {
    renderer->setSharedMaterial(wetMaterial);
    auto* reflection = object.getComponent<PlanarRealtimeReflection>();
    if (reflection == nullptr) {
      // A new reflection starts disabled because chooseCarrier decides which one runs. One the
      // piece already has keeps its own resolution.
      reflection = &object.addComponent<PlanarRealtimeReflection>();
      reflection->m_TextureResolution = textureResolution;
      reflection->setEnabled(false);
    }
    surfaces_.push_back(reflection->handleAs<PlanarRealtimeReflection>());
  }
  for (const rw::ObjectHandle& child : object.children()) {
    if (rw::GameObject* c = child.get()) {
      collectWetPieces(*c);
    }
  }
}

void WetRoadReflection::takeUp(rw::GameObject& level) {
  // The old level's reflections are switched off before their handles are dropped, since nothing
  // here could reach them afterwards.
  for (const auto& surface : surfaces_) {
    if (PlanarRealtimeReflection* reflection = surface.get()) {
      reflection->setEnabled(false);
    }
  }
  surfaces_.clear();
  carrier_ = {};
  level_ = level.handle();
  collectWetPieces(level);
}

void WetRoadReflection::chooseCarrier() {
  const rw::render::Camera* camera = rw::render::mainCamera(engine());
  if (camera == nullptr) {
    return;
  }
  const rw::Transform& view = camera->transform();
  const glm::vec3 lookAt = view.position() + view.forward() * lookAhead;
  rw::Handle<PlanarRealtimeReflection> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& surface : surfaces_) {
    const PlanarRealtimeReflection* reflection = surface.get();
    if (reflection == nullptr || !reflection->gameObject().activeInHierarchy()) {
      continue;
    }
    const float distance = groundDistance(reflection->transform(), lookAt);
    // The strict comparison lets the earlier piece win a tie.
    if (distance < best) {
      best = distance;
      nearest = surface;
    }
  }
  // An unchanged choice toggles nothing. When no piece is left or active, nearest is empty, so the
  // old carrier is switched off and none replaces it.
  if (nearest == carrier_) {
    return;
  }
  if (PlanarRealtimeReflection* old = carrier_.get()) {
    old->setEnabled(false);
  }
  carrier_ = nearest;
  if (PlanarRealtimeReflection* chosen = carrier_.get()) {
    chosen->setEnabled(true);
  }
}

void WetRoadReflection::lateUpdate() {
  // Searched by name until found, and again once the handle no longer leads to an object.
  if (!root_) {
    if (rw::GameObject* root = engine().find(levelsRoot)) {
      root_ = root->handle();
    }
  }
  rw::GameObject* level = activeLevel();
  if (level == nullptr) {
    return;
  }
  if (level->handle() != level_) {
    takeUp(*level);
  }
  if (!surfaces_.empty()) {
    chooseCarrier();
  }
}

void WetRoadReflection::onDisable() {
  if (PlanarRealtimeReflection* reflection = carrier_.get()) {
    reflection->setEnabled(false);
  }
  carrier_ = {};
  // Forgetting the level makes the first late update after a new enable gather the pieces again
  // and choose a fresh carrier.
  level_ = {};
}

}  // namespace ringway
