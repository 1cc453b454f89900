#include "content/gameplay/gameplay_placements.hpp"

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "game/cameras/aim_camera.hpp"
#include "game/cameras/drag_mouse_orbit.hpp"
#include "game/cameras/look_around_mode.hpp"
#include "game/cameras/photo_key.hpp"
#include "game/cameras/screen_shot_script.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/level_complete_screen_parts.hpp"
#include "game/driving/level_start_event.hpp"
#include "game/driving/vehicle_effect.hpp"
#include "game/driving/vehicle_value_changer.hpp"
#include "game/effects/movement_handler.hpp"
#include "game/effects/pendulum_handler.hpp"
#include "game/effects/rotation_handler.hpp"
#include "game/effects/rotation_toand_fro.hpp"
#include "game/effects/skybox_rotation.hpp"
#include "game/effects/spring_behavior.hpp"
#include "game/interface/level_coins_earned.hpp"
#include "game/interface/start_game.hpp"
#include "game/interface/start_game_hold.hpp"
#include "game/levels/course_path.hpp"
#include "game/levels/game_save_load.hpp"
#include "game/shell/game_play_scene_back_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/road_respawn.hpp"
#include "game/tasks/road_return_point.hpp"
#include "game/tasks/score_counter_two.hpp"
#include "game/tasks/task_timer.hpp"
#include "game/tasks/trip_figures.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway::content::gameplay {
namespace {

/// Far enough below every level's ground that only a vehicle that left the world reaches it.
constexpr float FallCatcherDepth = -40.0F;
/// How far the open country reaches beyond a level's road on every side before the way back.
constexpr float PlayableMargin = 250.0F;
/// The walls that send a vehicle back: tall and deep enough that no jump clears them.
constexpr float BoundaryHeight = 200.0F;
constexpr float BoundaryDepth = 40.0F;
/// How long the vehicle blinks at the start of a level unless the objective is closed sooner.
constexpr float BlinkSeconds = 3.0F;

/// A volume under each task level that restarts the level when the vehicle falls off the world.
void placeFallCatchers(rw::Scene& scene) {
  forEachTaskLevel(scene, [&scene](rw::GameObject& layout) {
    rw::GameObject& catcher = scene.create("FallCatcher", &layout);
    catcher.transform().setPosition({0.0F, FallCatcherDepth, 0.0F});
    catcher.addComponent<rw::physics::BoxCollider>(glm::vec3(4000.0F, 10.0F, 4000.0F)).setTrigger(true);
    catcher.addComponent<GameFailed>();
    // The second checkpoint of a level records its pass as well as the first one does.
    if (rw::GameObject* second = layout.findChild("Checkpoint2")) {
      second->addComponent<CheckerSecond>();
    }
  });
}

/// The edge of each task level's open country: four walls of trigger around the road, well out in
/// the fields, that put a vehicle which drove off that far back where the Reset button would
/// (the furthest ring passed) or, once the checkpoint near the finish is passed, there.
void placeCheckpointReturns(rw::Scene& scene) {
  rw::GameObject* controllerObject = scene.findAny("GameController");
  auto* respawn = controllerObject != nullptr ? controllerObject->getComponent<RoadRespawn>() : nullptr;
  if (respawn == nullptr) {
    return;
  }
  forEachTaskLevel(scene, [&scene, respawn](rw::GameObject& layout) {
    const rw::GameObject* road = layout.findChild("Road");
    const auto* path = road != nullptr ? road->getComponent<CoursePath>() : nullptr;
    if (path == nullptr || path->points.size() < 2) {
      return;
    }
    rw::GameObject& progress = scene.create("RoadReturnPoint", &layout);
    progress.addComponent<RoadReturnPoint>().respawn = respawn->handleAs<RoadRespawn>();
    if (const rw::GameObject* start = layout.findChild("PlayerStart")) {
      progress.transform().setPosition(start->transform().position());
      progress.transform().setRotation(start->transform().rotation());
    }
    // The checkpoint's own return point: on the road where it crosses, facing along it.
    rw::GameObject* checkpoint = layout.findChild("Checkpoint1");
    rw::GameObject* passed = &progress;
    if (checkpoint != nullptr) {
      const RoadPose pose = roadPoseAt(*path, path->nearestDistance({checkpoint->transform().position().x,
                                                                     checkpoint->transform().position().z}));
      passed = &scene.create("CheckpointReturn", &layout);
      passed->transform().setPosition({pose.position.x, respawn->dropHeight, pose.position.y});
      passed->transform().setEulerAngles({0.0F, pose.heading, 0.0F});
    }
    glm::vec2 low = path->points.front();
    glm::vec2 high = low;
    for (const glm::vec2& p : path->points) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    low -= glm::vec2(PlayableMargin);
    high += glm::vec2(PlayableMargin);
    const glm::vec2 mid = (low + high) * 0.5F;
    const glm::vec2 span = high - low + glm::vec2(2.0F * BoundaryDepth);
    struct Wall {
      const char* name;
      glm::vec2 centre;
      glm::vec2 size;
    };
    const Wall walls[] = {{"BoundaryNorth", {mid.x, high.y + BoundaryDepth * 0.5F}, {span.x, BoundaryDepth}},
                          {"BoundarySouth", {mid.x, low.y - BoundaryDepth * 0.5F}, {span.x, BoundaryDepth}},
                          {"BoundaryEast", {high.x + BoundaryDepth * 0.5F, mid.y}, {BoundaryDepth, span.y}},
                          {"BoundaryWest", {low.x - BoundaryDepth * 0.5F, mid.y}, {BoundaryDepth, span.y}}};
    for (const Wall& wall : walls) {
      rw::GameObject& edge = scene.create(wall.name, &layout);
      edge.transform().setPosition({wall.centre.x, BoundaryHeight * 0.5F - 10.0F, wall.centre.y});
      edge.addComponent<rw::physics::BoxCollider>(glm::vec3(wall.size.x, BoundaryHeight, wall.size.y))
          .setTrigger(true);
      auto& back = edge.addComponent<CheckPointHandler>();
      back.FirstCheckPoint = progress.handle();
      back.SecondCheckPoint = passed->handle();
      if (auto* checker = checkpoint != nullptr ? checkpoint->getComponent<Checker>() : nullptr) {
        back.CP_Checker = checker->handleAs<Checker>();
      }
    }
  });
}

/// The level-complete screen's own parts: the in-play interface and timer go, time all but
/// stops, and the player can look around the vehicle by dragging.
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
  // Its dancers, one beside each vehicle, are handed over once the vehicles are built.
  complete->addComponent<characterDanceOnCompletion>().vehicleNo =
      scene.engine().prefs().getInt(keys::SelectedVehicleNum);

  auto& shown = complete->addComponent<LevelStartEvent>();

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
  photo.setEnabled(false);  // only its picture saving is wanted in play: see PhotoKey
  camera->addComponent<PhotoKey>().shooter = photo.handleAs<ScreenShotScript>();
  rw::GameObject& note = scene.create("ScreenshotPath", ui);
  place(note, {0.5F, 0.0F}, {0.0F, 24.0F}, {1000.0F, 32.0F});
  auto& text = note.addComponent<rw::ui::Text>();
  text.fontSize = 18.0F;
  photo.SavedPathText = text.handleAs<rw::ui::Text>();
}

/// The pause menu's "Look around": the game stays paused while dragging on the open screen turns
/// the camera around the vehicle, the wheel zooms, and the back button or key returns to the menu.
void placeLookAround(rw::Scene& scene) {
  rw::GameObject* camera = scene.findAny("MainCamera");
  rw::GameObject* ui = scene.findAny("Canvas");
  rw::GameObject* paused = scene.findAny("PauseScreen");
  if (camera == nullptr || ui == nullptr || paused == nullptr) {
    return;
  }
  auto& orbit = camera->addComponent<DragMouseOrbit>();
  orbit.distance = 7.0F;
  orbit.distanceMin = 3.0F;
  // Just above level at the lowest: the ground does not swallow the view.
  orbit.yMinLimit = 5.0F;
  orbit.setEnabled(false);

  rw::GameObject& mode = scene.create("LookAround");
  auto& look = mode.addComponent<LookAroundMode>();
  const rw::ObjectHandle self = mode.handle();
  look.orbit = orbit.handleAs<DragMouseOrbit>();
  look.camera = camera->handle();
  look.pauseScreen = paused->handle();
  if (rw::GameObject* hud = scene.findAny("HUD")) {
    look.hud = hud->handle();
  }
  if (rw::GameObject* objective = scene.findAny("ObjectivePanel")) {
    look.objectivePanel = objective->handle();
  }
  if (rw::GameObject* back = scene.findAny("BackHandler")) {
    if (auto* handler = back->getComponent<GamePlaySceneBackHandler>()) {
      look.backHandler = handler->handle();
    }
  }

  rw::GameObject& overlay = scene.create("LookAroundScreen", ui);
  fill(overlay);
  rw::GameObject& area = scene.create("TouchArea", &overlay);
  fill(area);
  auto& clear = area.addComponent<rw::ui::Image>();
  clear.sprite = "black";
  clear.color = glm::vec4(0.0F);
  auto& touch = area.addComponent<rw::ui::EventTrigger>();
  touch.onPointerDown.addCall<DragMouseOrbit>(camera->handle(), &DragMouseOrbit::OnPointerDown);
  touch.onPointerUp.addCall<DragMouseOrbit>(camera->handle(), &DragMouseOrbit::OnPointerUp);
  rw::ui::Button& back = button(overlay, "LookAroundBackButton", "Back");
  place(back.gameObject(), {0.0F, 1.0F}, {130.0F, -60.0F}, {200.0F, 70.0F});
  back.onClick.addCall<LookAroundMode>(self, &LookAroundMode::Close);
  rw::ui::Text& hint = label(overlay, "LookAroundHint",
                             "Drag to look around   |   Wheel to zoom   |   F photo   |   Esc back");
  place(hint.gameObject(), {0.5F, 0.0F}, {0.0F, 70.0F}, {900.0F, 40.0F});
  hint.fontSize = 22.0F;
  overlay.setActive(false);
  look.overlay = overlay.handle();

  rw::ui::Button& open = button(*paused, "LookAroundButton", "Look around");
  // Under the menu's frame: the highlight of a pad still starts on Resume.
  place(open.gameObject(), {0.5F, 0.5F}, {0.0F, -295.0F}, {300.0F, 64.0F});
  open.onClick.addCall<LookAroundMode>(self, &LookAroundMode::Open);
}

/// A small trip read-out under the clock: metres driven, knocks taken and coins earned in this
/// level, each rolling up to its figure as the level goes on.
void placeTripReadout(rw::Scene& scene) {
  rw::GameObject* hud = scene.findAny("HUD");
  if (hud == nullptr) {
    return;
  }
  rw::GameObject& panel = scene.create("TripPanel", hud);
  place(panel, {1.0F, 1.0F}, {-235.0F, -112.0F}, {420.0F, 44.0F});
  rw::ui::Image& back = image(panel, "Plate", "panel");
  back.color = {0.05F, 0.07F, 0.12F, 0.55F};
  back.type = rw::ui::ImageType::Sliced;
  back.raycastTarget = false;
  auto& counter = panel.addComponent<ScoreCounterTwo>();
  struct Figure {
    const char* name;
    const char* caption;
    float x;
  };
  const Figure figures[] = {
      {"TripDistance", "m", -140.0F}, {"TripKnocks", "knocks", 0.0F}, {"TripCoins", "coins", 140.0F}};
  rw::Handle<rw::ui::Text>* displays[] = {&counter.scoreUIDistance, &counter.scoreUIDamage,
                                          &counter.scoreUICoins};
  for (std::size_t i = 0; i < std::size(figures); ++i) {
    rw::ui::Text& value = label(panel, figures[i].name, "0");
    place(value.gameObject(), {0.5F, 0.5F}, {figures[i].x - 30.0F, 0.0F}, {80.0F, 40.0F});
    value.fontSize = 24.0F;
    *displays[i] = value.handleAs<rw::ui::Text>();
    rw::ui::Text& unit = label(panel, std::string(figures[i].name) + "Unit", figures[i].caption);
    place(unit.gameObject(), {0.5F, 0.5F}, {figures[i].x + 30.0F, 0.0F}, {80.0F, 40.0F});
    unit.fontSize = 18.0F;
  }
  auto& trip = panel.addComponent<TripFigures>();
  trip.counter = counter.handleAs<ScoreCounterTwo>();
  if (auto* earned = hud->getComponent<LevelCoinsEarned>()) {
    trip.coins = earned->handleAs<LevelCoinsEarned>();
  }
  if (rw::GameObject* vehicles = scene.findAny("Vehicles")) {
    for (const rw::ObjectHandle& vehicle : vehicles->children()) {
      if (rw::GameObject* v = vehicle.get()) {
        v->addComponent<VehicleKnocks>();
      }
    }
  }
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

/// A flag on a pole: `pole` gets the pole's mesh and a cloth child that the caller sets moving.
rw::GameObject& flag(rw::Scene& scene, rw::GameObject& pole, const std::string& name, const glm::vec3& at) {
  rw::GameObject& post = scene.create(name, &pole);
  post.transform().localPosition = at;
  post.transform().localScale = {0.15F, 4.0F, 0.15F};
  post.addComponent<rw::render::MeshRenderer>().mesh = rw::render::MeshKind::Cylinder;
  rw::GameObject& cloth = scene.create("Cloth", &pole);
  cloth.transform().localPosition = at + glm::vec3(0.0F, 3.4F, 0.6F);
  cloth.transform().localScale = {0.05F, 0.8F, 1.2F};
  cloth.addComponent<rw::render::MeshRenderer>().mesh = rw::render::MeshKind::Box;
  return cloth;
}

/// What moves in a level for show: the nitro pickups turn and bob, each ring drops into place as
/// it appears, the finish flag swings and the start flag rocks.
void placeLevelMotion(rw::Scene& scene) {
  const bool anyLevel = forEachTaskLevel(scene, [&scene](rw::GameObject& layout) {
    for (const rw::ObjectHandle& child : layout.children()) {
      rw::GameObject* object = child.get();
      if (object == nullptr || !object->name().starts_with("Nitro")) {
        continue;
      }
      auto& spin = object->addComponent<RotationHandler>();
      spin.speed = 9.5F;  // squared: about 90 degrees a second
      spin.y = 1.0F;
      spin.z = 0.0F;
      auto& bob = object->addComponent<MovementHandler>();
      bob.upperLimit = 0.4F;
      bob.lowerLimit = 0.0F;
    }
    if (rw::GameObject* rings = layout.findChild("Rings")) {
      for (const rw::ObjectHandle& ring : rings->children()) {
        if (rw::GameObject* model = ring ? ring->findChild("RingModel") : nullptr) {
          model->addComponent<SpringBehavior>().yDisplacement = 2.0F;
        }
      }
    }
    if (rw::GameObject* destination = layout.findChild("Destination")) {
      auto& swing =
          flag(scene, *destination, "FinishPole", {9.0F, 0.0F, 0.0F}).addComponent<PendulumHandler>();
      swing.upperLimit = 12.0F;
      swing.lowerLimit = -12.0F;
    }
    if (rw::GameObject* start = layout.findChild("StartLine")) {
      auto& rock = flag(scene, *start, "StartPole", {-9.0F, 0.0F, 0.0F}).addComponent<RotationToandFro>();
      rock.Rotation = {0.0F, 20.0F, 0.0F};
      rock.AnimationTime = 1.5F;
    }
  });
  // The sky turns slowly over every level; without a sky nothing happens.
  if (!anyLevel) {
    return;
  }
  scene.create("SkyTurner").addComponent<SkyboxRotation>().RotationSpeed = 0.5F;
}

/// The developers' position save panel, hidden until F9; it saves the vehicle in play.
void placeDebugSavePanel(rw::Scene& scene) {
  rw::GameObject& panel = scene.create("DebugSaveLoad");
  auto& debug = panel.addComponent<GameSaveLoad>();
  panel.addComponent<LevelStartEvent>().onLevelStart.add([debug = debug.handleAs<GameSaveLoad>()] {
    const GameTasksController* controller = GameTasksController::Instance.get();
    if (GameSaveLoad* d = debug.get(); d != nullptr && controller != nullptr) {
      d->Player = controller->selectedVehicle;
    }
  });
}

/// The play controls the controller offers beyond the HUD's own: the info button shows the
/// objective again for a moment, the nitro control closes once used, and the vehicle blinks at
/// the start until the player has read the objective (three seconds at most).
void placeControllerBindings(rw::Scene& scene) {
  rw::GameObject* controllerObject = scene.findAny("GameController");
  rw::GameObject* hud = scene.findAny("HUD");
  if (controllerObject == nullptr || hud == nullptr) {
    return;
  }
  const rw::ObjectHandle controller = controllerObject->handle();
  rw::ui::Button& info = button(*hud, "InfoButton", "i");
  place(info.gameObject(), {0.0F, 1.0F}, {230.0F, -110.0F}, {70.0F, 70.0F});
  info.onClick.addCall<GameTasksController>(controller, &GameTasksController::showInfo);
  if (rw::GameObject* nitro = scene.findAny("NitroButton")) {
    if (auto* control = nitro->getComponent<rw::ui::Button>()) {
      control->onClick.addCall<GameTasksController>(controller, &GameTasksController::CloseNitro);
    }
  }
  if (rw::GameObject* ok = scene.findAny("OkButton")) {
    if (auto* control = ok->getComponent<rw::ui::Button>()) {
      control->onClick.addCall<GameTasksController>(controller, &GameTasksController::StopBlinking);
    }
  }
  controllerObject->addComponent<LevelStartEvent>().onLevelStart.add([] {
    GameTasksController* tasks = GameTasksController::Instance.get();
    rw::GameObject* vehicle = tasks != nullptr ? tasks->selectedVehicle.get() : nullptr;
    if (auto* blink = vehicle != nullptr ? vehicle->getComponent<VehicleEffect>() : nullptr) {
      blink->StartBlinking();
      // Read or not, the objective goes after a while: the blinking does not outlast it.
      tasks->invoke(&GameTasksController::StopBlinking, BlinkSeconds);
    }
  });
}

/// The "3, 2, 1, GO" before a level: big figures in the middle of the screen, after the driving
/// hints where the level has them. The vehicle, the clock and the on-screen controls wait for
/// "GO".
void placeStartCountdown(rw::Scene& scene) {
  rw::GameObject* ui = scene.findAny("Canvas");
  rw::GameObject* controllerObject = scene.findAny("GameController");
  if (ui == nullptr || controllerObject == nullptr) {
    return;
  }
  rw::GameObject& root = scene.create("StartCountdown", ui);
  fill(root);
  // Above the way guide's chevron, on a dark plate: it reads over sky, road and chevron alike.
  rw::GameObject& panel = scene.create("CountdownPanel", &root);
  place(panel, {0.5F, 0.5F}, {0.0F, 130.0F}, {240.0F, 170.0F});
  rw::ui::Image& plate = image(panel, "Plate", "panel");
  plate.color = {0.05F, 0.07F, 0.12F, 0.6F};
  plate.type = rw::ui::ImageType::Sliced;
  plate.raycastTarget = false;
  rw::ui::Text& figures = title(panel, "CountdownText", "3");
  place(figures.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, {240.0F, 170.0F});
  figures.fontSize = 130.0F;
  figures.color = {1.0F, 0.85F, 0.2F, 1.0F};
  auto& countdown = panel.addComponent<StartGame>();
  countdown.startText = figures.handleAs<rw::ui::Text>();
  countdown.DisableAfterCountdown.push_back(panel.handle());
  panel.setActive(false);
  auto& hold = root.addComponent<StartGameHold>();
  if (rw::GameObject* controls = scene.findAny("DrivingControls")) {
    hold.showOnGo.push_back(controls->handle());
    controls->setActive(false);
  }
  hold.countdown = countdown.handleAs<StartGame>();
  if (auto* timer = controllerObject->getComponent<TaskTimer>()) {
    hold.timer = timer->handleAs<TaskTimer>();
  }
  if (rw::GameObject* hints = scene.findAny("TutorialUI")) {
    hold.hints = hints->handle();
  }
}

}  // namespace

void placeGameplayParts(rw::Scene& scene) {
  placeControllerBindings(scene);
  placeStartCountdown(scene);
  placeDebugSavePanel(scene);
  placeLevelMotion(scene);
  placeFallCatchers(scene);
  placeCheckpointReturns(scene);
  placeCompleteScreenParts(scene);
  placePhotoKey(scene);
  placeLookAround(scene);
  placeTripReadout(scene);
  placeVehicleColours(scene);
}

}  // namespace ringway::content::gameplay
