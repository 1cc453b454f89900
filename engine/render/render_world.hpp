#pragma once

#include <map>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/pixel_image.hpp"

namespace rw::render {

/// The render state that belongs to no single object: the run's shared material and mesh
/// libraries, and each loaded scene's sky material and environment. Data only; the renderer reads
/// it when drawing.
///
/// A scene's sky is kept against that scene and dropped when the scene is unloaded, so a scene
/// built in the background (an asynchronous load) can set its own sky without touching the
/// sky on show, and no scene inherits the sky of the one before.
class RenderWorld : public EngineSystem {
 public:
  explicit RenderWorld(Engine& engine) : engine_(engine) {}

  [[nodiscard]] MaterialLibrary& materials() { return materials_; }
  [[nodiscard]] const MaterialLibrary& materials() const { return materials_; }
  /// Meshes drawn by renderers of kind `MeshKind::Custom`, kept for the whole run (a model loaded
  /// once serves every scene that shows it).
  [[nodiscard]] MeshLibrary& meshes() { return meshes_; }
  [[nodiscard]] const MeshLibrary& meshes() const { return meshes_; }
  /// Images drawn on the CPU that materials name as textures (lettering); held weakly.
  [[nodiscard]] PixelImageLibrary& images() { return images_; }
  [[nodiscard]] const PixelImageLibrary& images() const { return images_; }

  /// The environment of `scene` (see `Environment` for what having one changes); none when it was
  /// never set. Kept and dropped with the scene, like its sky.
  [[nodiscard]] std::optional<Environment> environment(const Scene& scene) const;
  void setEnvironment(const Scene& scene, const Environment& environment);
  void clearEnvironment(const Scene& scene);
  /// The active scene's environment; none without an active scene or one set.
  [[nodiscard]] std::optional<Environment> environment() const;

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
  MeshLibrary meshes_;
  PixelImageLibrary images_;
  std::map<const Scene*, Environment> environments_;
  /// The keys are used only to tell scenes apart and are removed as their scene goes.
  std::map<const Scene*, MaterialRef> skies_;
};

/// Adds the render world to `engine` once; a second call returns the first. Call it when the
/// engine is set up (not from a component's hook while the engine runs its systems).
RenderWorld& installRender(Engine& engine);
/// The engine's render world, or null when none was installed.
[[nodiscard]] RenderWorld* renderWorld(const Engine& engine);

}  // namespace rw::render
