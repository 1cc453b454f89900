#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/scene.hpp"
#include "game/levels/task_level_data.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway {
class GameTasksController;
}

namespace ringway::content::gameplay {

/// What the parts of the driving level scene share while it is built, step by step.
struct SceneState {
  std::vector<TaskLevelData> levels;
  VehicleCatalog catalog;
};

/// Ground, light, camera.
void buildWorld(rw::Scene& scene);
/// Controllers, the HUD, the objective panel, the result screens and the exit dialog.
void buildInterface(rw::Scene& scene);
/// The first level's tutorial steps (nothing on the other levels).
void buildTutorial(rw::Scene& scene);
/// One inactive layout per task level (road, rings, destination, hazards, checkpoints, nitro).
void buildLevels(rw::Scene& scene, const std::vector<TaskLevelData>& levels);
/// One inactive vehicle per catalogue entry, tagged as the player's.
void buildVehicles(rw::Scene& scene, const VehicleCatalog& catalog);

}  // namespace ringway::content::gameplay
