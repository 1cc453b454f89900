/*
 * Builds the play scene in four steps that share one state object: data and world, then interface,
 * then levels, then vehicles with sounds and ads. The first step reads both data files and settles
 * whether this is a parking run; each later step branches on that and, when parking, returns early
 * after its own builders. Order matters, because the last step finds the controller and the level
 * layouts by name and copies their handles into the controller.
 */
#include <memory>

#include "content/ad_placements.hpp"
#include "content/asset_folder.hpp"
#include "content/dialog_turns.hpp"
#include "content/gameplay/gameplay_figures.hpp"
#include "content/gameplay/gameplay_parts.hpp"
#include "content/gameplay/gameplay_placements.hpp"
#include "content/scene_builders.hpp"
#include "content/scene_sounds.hpp"
#include "engine/core/engine.hpp"
#include "game/driving/play_mode.hpp"
#include "game/tasks/game_tasks_controller.hpp"

namespace ringway::content {

std::vector<rw::SceneBuildStep> gamePlaySteps() {
  // The steps share what the data files hold; each runs in its own frame of the load.
  auto state = std::make_shared<gameplay::SceneState>();
  // Each closure holds its own shared pointer, so the state outlives this function and lasts until
  // the last step is destroyed.
  return {
      [state](rw::Scene& scene) {
        const TaskLevelsResult levels =
            loadTaskLevels((assetFolder() / "levels" / "task_levels.xml").string());
        // A failed load is logged and the build goes on with whatever the result holds, so later
        // steps have to cope with an empty list.
        if (!levels.ok()) {
          scene.engine().log().error("No task levels: " + levels.error);
        }
        state->levels = levels.levels;
        const VehicleCatalogResult vehicles =
            loadVehicleCatalog((assetFolder() / "vehicles" / "vehicles.xml").string());
        if (!vehicles.ok()) {
          scene.engine().log().error("No vehicles: " + vehicles.error);
        }
        state->catalog = vehicles.catalog;
        // Read once and kept, so that the three later steps all take the same branch.
        state->parking = playMode(scene.engine()) == PlayMode::Parking;
        gameplay::buildWorld(scene);
      },
      [state](rw::Scene& scene) {
        if (state->parking) {
          gameplay::buildParkingInterface(scene);
          return;
        }
        gameplay::buildInterface(scene);
        gameplay::buildControls(scene);
        gameplay::buildTutorial(scene);
      },
      [state](rw::Scene& scene) {
        if (state->parking) {
          gameplay::buildParkingLevels(scene);
          return;
        }
        gameplay::buildLevels(scene, state->levels);
        gameplay::buildEffects(scene);
        gameplay::buildWayFinding(scene, state->levels);
      },
      [state](rw::Scene& scene) {
        if (state->parking) {
          gameplay::buildParkingVehicles(scene, state->catalog);
          addPlaySounds(scene);
          addDialogTurns(scene);
          placeSceneAds(scene, AdScene::GamePlay);
          return;
        }
        gameplay::buildVehicles(scene, state->catalog);
        gameplay::placeGameplayParts(scene);
        gameplay::placeDancers(scene);
        placeSceneAds(scene, AdScene::GamePlay);
        // Hand the controller its levels and vehicles, in order.
        rw::GameObject* controllerObject = scene.findAny("GameController");
        auto* controller =
            controllerObject != nullptr ? controllerObject->getComponent<GameTasksController>() : nullptr;
        if (controller == nullptr) {
          return;
        }
        for (const TaskLevelData& level : state->levels) {
          // The path uses the level's own number, not its place in the list: number 3 looks for
          // "/TaskLevels/TaskLevel3". A level without a layout adds no entry, and the entries
          // after it move up one place.
          rw::GameObject* layout = scene.findAny("/TaskLevels/TaskLevel" + std::to_string(level.number));
          if (layout == nullptr) {
            continue;
          }
          LevelInfoTasks info;
          info.levelObject = layout->handle();
          // Both markers are optional; a missing one leaves its handle as the struct initialises
          // it.
          if (rw::GameObject* start = layout->findChild("PlayerStart")) {
            info.playerPos = start->handle();
          }
          if (rw::GameObject* sparkles = layout->findChild("Sparkles")) {
            info.Sparkles = sparkles->handle();
          }
          controller->levelsInfo.push_back(info);
        }
        // buildVehicles has made one child per catalogue entry, in catalogue order, and the
        // handles are copied in child order.
        if (rw::GameObject* vehicles = scene.findAny("Vehicles")) {
          for (const rw::ObjectHandle& vehicle : vehicles->children()) {
            controller->vehicles.push_back(vehicle);
          }
        }
        addPlaySounds(scene);
        addDialogTurns(scene);
      },
  };
}

}  // namespace ringway::content
