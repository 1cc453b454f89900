#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/task_level_data.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway {
class GameTasksController;
class TaskTimer;
}  // namespace ringway

namespace ringway::content::gameplay {

/// The object holding one layout per task level, as `buildLevels` names it.
inline constexpr std::string_view TaskLevelsRoot = "TaskLevels";

/// Runs `visit` on each task level's layout (each child of `TaskLevelsRoot`). Returns false, having
/// visited nothing, in a scene without task levels (the parking challenges).
template <class Visit>
bool forEachTaskLevel(rw::Scene& scene, Visit&& visit) {
  rw::GameObject* levels = scene.findAny(TaskLevelsRoot);
  if (levels == nullptr) {
    return false;
  }
  for (const rw::ObjectHandle& handle : levels->children()) {
    if (rw::GameObject* layout = handle.get()) {
      visit(*layout);
    }
  }
  return true;
}

/// What the parts of the driving level scene share while it is built, step by step.
struct SceneState {
  std::vector<TaskLevelData> levels;
  VehicleCatalog catalog;
  /// The scene holds the parking challenges instead of the task levels.
  bool parking = false;
};

/// Ground, light, camera.
void buildWorld(rw::Scene& scene);
/// Controllers, the HUD, the objective panel, the result screens and the exit dialog.
void buildInterface(rw::Scene& scene);
/// The first level's tutorial steps (nothing on the other levels).
void buildTutorial(rw::Scene& scene);
/// One inactive layout per task level (road, rings, destination, hazards, checkpoints, nitro).
void buildLevels(rw::Scene& scene, const std::vector<TaskLevelData>& levels);
/// A sprite-sheet sparkle over each level's finish, and the result screen's star rating on arrival.
void buildEffects(rw::Scene& scene);
/// One inactive vehicle per catalogue entry, tagged as the player's.
void buildVehicles(rw::Scene& scene, const VehicleCatalog& catalog);
/// Builds vehicle `index` of the catalogue, active, wherever it is instantiated.
rw::Template vehicleTemplate(const VehicleCatalog& catalog, std::size_t index);

/// A full-screen overlay with a title and a row of buttons bound to the result-screen handler
/// (caption, operation of `GameplayScreensHandler`); each button is named after its caption.
rw::GameObject& screen(rw::GameObject& canvasRoot, const std::string& name, const std::string& title,
                       const rw::ObjectHandle& handler,
                       const std::vector<std::pair<std::string, std::string>>& buttons);
/// The dialog the back key opens during play.
rw::Template exitDialogTemplate();

/// What the HUD's controls are bound to.
struct HudBindings {
  GameTasksController* controller = nullptr;
  TaskTimer* timer = nullptr;
  /// The objects holding the result-screen handler and the road respawn.
  rw::ObjectHandle screens;
  rw::ObjectHandle respawn;
};
/// The task level's HUD under `hud`: coins, rings, countdown, level, speed, nitro, pause and reset.
void buildHud(rw::Scene& scene, rw::GameObject& hud, const HudBindings& bind);
/// The way guide's chevron, the road respawn and the rough ground beside each level's road.
void buildWayFinding(rw::Scene& scene, const std::vector<TaskLevelData>& levels);
/// The on-screen pedals, wheel or tilt gauge of the chosen control scheme.
void buildControls(rw::Scene& scene);

/// The parking challenges' controllers, HUD, objective panel and result screens.
void buildParkingInterface(rw::Scene& scene);
/// One inactive layout per parking challenge (start, lane, bay, parked cars and cones).
void buildParkingLevels(rw::Scene& scene);
/// The drivable vehicles, as templates the driving level controller spawns.
void buildParkingVehicles(rw::Scene& scene, const VehicleCatalog& catalog);

}  // namespace ringway::content::gameplay
