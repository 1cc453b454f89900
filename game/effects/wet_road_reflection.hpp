#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/material.hpp"
#include "game/effects/planar_realtime_reflection.hpp"

namespace ringway {

/// Makes the wet road of the level in play reflect the scene. The road is many flat pieces in one
/// plane (the renderers below the active child of `levelsRoot` whose mesh name is `wetMeshName`):
/// they share one glossy material, and a single planar reflection, carried by the piece nearest
/// the point the main camera looks at, serves them all. Only that piece's reflection is enabled,
/// so the scene is drawn mirrored once per camera, not once per piece.
///
/// A run that draws nothing has no use for it: the component switches itself off when it starts.
class WetRoadReflection : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "WetRoadReflection";

  /// The object whose children are the levels' layouts (one active at a time).
  std::string levelsRoot = "TaskLevels";
  std::string wetMeshName = "wet";
  /// How far ahead of the main camera the reflection's carrier is looked for, world units.
  float lookAhead = 15.0F;
  int textureResolution = 512;
  /// The pieces' shared material; a dark, glossy one is made at start when none is given.
  rw::render::MaterialRef wetMaterial;

  void start() override;
  void lateUpdate() override;
  void onDisable() override;

  /// The reflections of the active level's wet pieces (empty on a dry level).
  [[nodiscard]] const std::vector<rw::Handle<PlanarRealtimeReflection>>& surfaces() const {
    return surfaces_;
  }
  /// The one enabled now; empty when none is.
  [[nodiscard]] rw::Handle<PlanarRealtimeReflection> carrier() const { return carrier_; }

 private:
  /// The active level's layout, or null.
  [[nodiscard]] rw::GameObject* activeLevel() const;
  void takeUp(rw::GameObject& level);
  void collectWetPieces(rw::GameObject& object);
  void chooseCarrier();

  rw::ObjectHandle root_;
  rw::ObjectHandle level_;
  std::vector<rw::Handle<PlanarRealtimeReflection>> surfaces_;
  rw::Handle<PlanarRealtimeReflection> carrier_;
};

}  // namespace ringway
