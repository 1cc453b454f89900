#include "content/gameplay/gameplay_placements.hpp"

#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/render_world.hpp"
#include "game/cameras/aim_camera.hpp"
#include "game/cameras/screen_shot_script.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/level_complete_screen_parts.hpp"
#include "game/driving/level_start_event.hpp"
#include "game/driving/vehicle_value_changer.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/score_counter_two.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway::content::gameplay {
namespace {

/// Far enough below every level's ground that only a vehicle that left the world reaches it.
constexpr float FallCatcherDepth = -40.0F;

/// A volume under each task level that restarts the level when the vehicle falls off the world.
void placeFallCatchers(rw::Scene& scene) {
  rw::GameObject* levels = scene.findAny("TaskLevels");
  if (levels == nullptr) {
    return;
  }
  for (const rw::ObjectHandle& handle : levels->children()) {
    rw::GameObject* layout = handle.get();
    if (layout == nullptr) {
      continue;
    }
    rw::GameObject& catcher = scene.create("FallCatcher", layout);
    catcher.transform().setPosition({0.0F, FallCatcherDepth, 0.0F});
    catcher.addComponent<rw::physics::BoxCollider>(glm::vec3(4000.0F, 10.0F, 4000.0F)).setTrigger(true);
    catcher.addComponent<GameFailed>();
    // The second checkpoint of a level records its pass as well as the first one does.
    if (rw::GameObject* second = layout->findChild("Checkpoint2")) {
      second->addComponent<CheckerSecond>();
    }
  }
}

/// The level-complete screen's own parts: the in-play interface and timer go, time all but
/// stops, the completion bonus rolls up, and the player can look around the vehicle by dragging.
void placeCompleteScreenParts(rw::Scene& scene) {
  rw::GameObject* complete = scene.findAny("GameCompleteScreen");
  if (complete == nullptr) {
    return;
  }
  if (rw::GameObject* hud = scene.findAny("HUD")) {
    complete->addComponent<disableUiOnComplete>().ui.push_back(hud->handle());
  }
  if (rw::GameObject* timer = scene.findAny("TimerText")) {
    complete->addComponent<disableTimer>().go.push_back(timer->handle());
  }
  complete->addComponent<stoptime>();
  // No driver figures stand beside the vehicles yet: the list stays empty and shows nothing.
  complete->addComponent<characterDanceOnCompletion>().vehicleNo =
      scene.engine().prefs().getInt(keys::SelectedVehicleNum);

  rw::GameObject& bonus = scene.create("CompletionBonus", complete);
  place(bonus, {0.5F, 0.5F}, {0.0F, 150.0F}, {400.0F, 40.0F});
  auto& counter = bonus.addComponent<ScoreCounterTwo>();
  counter.scoreCoins = GameTasksController::CompletionBonus;
  counter.scoreUICoins = label(bonus, "BonusCoins", "0").handleAs<rw::ui::Text>();
  auto& shown = bonus.addComponent<LevelStartEvent>();
  shown.onLevelStart.addCall(bonus.handle(), "ScoreCounterTwo", "StartCountingCoins");

  rw::GameObject* camera = scene.findAny("MainCamera");
  if (camera == nullptr) {
    return;
  }
  auto& look = camera->addComponent<AimCamera>();
  look.zoomDistance = 9.0F;
  look.fai = -0.35F;
  look.setEnabled(false);
  // Once the screen shows, the drag camera takes over from the chase camera around the vehicle
  // that finished.
  shown.onLevelStart.add([aim = look.handleAs<AimCamera>(), cameraHandle = camera->handle()] {
    const GameTasksController* controller = GameTasksController::Instance.get();
    AimCamera* around = aim.get();
    rw::GameObject* cameraObject = cameraHandle.get();
    if (controller == nullptr || around == nullptr || cameraObject == nullptr ||
        !controller->selectedVehicle) {
      return;
    }
    if (auto* chase = cameraObject->getComponent<rw::vehicle::VehicleChaseCamera>()) {
      chase->setEnabled(false);
    }
    around->target = controller->selectedVehicle;
    around->setEnabled(true);
  });
}

/// F saves a picture of the game into the data folder's screenshots/ folder; the path shows for
/// a moment at the bottom of the screen.
void placePhotoKey(rw::Scene& scene) {
  rw::GameObject* camera = scene.findAny("MainCamera");
  rw::GameObject* ui = scene.findAny("Canvas");
  if (camera == nullptr || ui == nullptr) {
    return;
  }
  auto& photo = camera->addComponent<ScreenShotScript>();
  photo.resolutionX = 1;
  rw::GameObject& note = scene.create("ScreenshotPath", ui);
  place(note, {0.5F, 0.0F}, {0.0F, 24.0F}, {1000.0F, 32.0F});
  auto& text = note.addComponent<rw::ui::Text>();
  text.fontSize = 18.0F;
  photo.SavedPathText = text.handleAs<rw::ui::Text>();
}

/// The vehicles in play take the paint the garage stored, through their shared body materials.
void placeVehicleColours(rw::Scene& scene) {
  rw::GameObject* vehicles = scene.findAny("Vehicles");
  auto* world = rw::render::renderWorld(scene.engine());
  if (vehicles == nullptr || world == nullptr) {
    return;
  }
  auto& colours = vehicles->addComponent<VehicleColorsInGP>();
  const std::size_t count = vehicles->children().size();
  for (std::size_t v = 0; v < count; ++v) {
    VehicleBodyMaterials materials;
    // Indexed by the vehicle as well: entry v of vehicle v is the one touched.
    materials.bodyMaterials.assign(count, world->materials().obtain(bodyMaterialName(static_cast<int>(v))));
    colours.vehicleMaterials.push_back(std::move(materials));
  }
}

}  // namespace

void placeGameplayParts(rw::Scene& scene) {
  placeFallCatchers(scene);
  placeCompleteScreenParts(scene);
  placePhotoKey(scene);
  placeVehicleColours(scene);
}

}  // namespace ringway::content::gameplay
