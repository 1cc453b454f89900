#pragma once

#include <map>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_library.hpp"

namespace rw::render {

/// The render state that belongs to no single object: the run's shared material library and
/// each loaded scene's sky material. Data only; the renderer reads it when drawing.
///
/// A scene's sky is kept against that scene and dropped when the scene is unloaded, so a scene
/// built in the background (an asynchronous load) can set its own sky without touching the
/// sky on show, and no scene inherits the sky of the one before.
class RenderWorld : public EngineSystem {
 public:
  explicit RenderWorld(Engine& engine) : engine_(engine) {}

  [[nodiscard]] MaterialLibrary& materials() { return materials_; }
  [[nodiscard]] const MaterialLibrary& materials() const { return materials_; }

  /// The sky material of `scene`; null when it has none.
  [[nodiscard]] MaterialRef skyMaterial(const Scene& scene) const;
  /// Null clears it: the scene has no sky (cameras clearing to the sky use their clear colour).
  void setSkyMaterial(const Scene& scene, MaterialRef material);
  /// The same for the active scene (what is on show); nothing without one.
  [[nodiscard]] MaterialRef skyMaterial() const;
  void setSkyMaterial(MaterialRef material);

  void sceneUnloading(Scene& scene) override;

 private:
  Engine& engine_;
  MaterialLibrary materials_;
  /// The keys are used only to tell scenes apart and are removed as their scene goes.
  std::map<const Scene*, MaterialRef> skies_;
};

/// Adds the render world to `engine` once; a second call returns the first. Call it when the
/// engine is set up (not from a component's hook while the engine runs its systems).
RenderWorld& installRender(Engine& engine);
/// The engine's render world, or null when none was installed.
[[nodiscard]] RenderWorld* renderWorld(const Engine& engine);

}  // namespace rw::render
