// The parking challenges of the "GamePlay" scene: the driving level controller with its chances
// and prize money, three lots to park in, and the screens around them. Chosen by the "Mode" key
// (see game/driving/play_mode.hpp); the task levels' controller is not in this scene, so that
// nothing else writes the coin balance the prize is paid into.
#include <cmath>
#include <string>
#include <vector>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen_effects.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/driving/game_play_controller.hpp"
#include "game/driving/gameplay_screens_handler.hpp"
#include "game/driving/level_start_event.hpp"
#include "game/driving/parking_bay.hpp"
#include "game/driving/parking_controller.hpp"
#include "game/driving/play_mode.hpp"
#include "game/levels/course_path.hpp"
#include "game/shell/game_play_scene_back_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"

namespace ringway::content::gameplay {
namespace {

// The interface builder creates the controller under this name, and the level and vehicle builders
// find it again by the same name.
constexpr const char* ControllerName = "DrivingController";
constexpr const char* ScreensName = "ScreensHandler";
// Used both for the drawn lane and for the distance of the cones, so the two stay in step.
constexpr float RoadWidth = 9.0F;

/// A parked car or a cone: solid, and touching it costs a chance.
struct Obstacle {
  // A point on the ground: x is world x and y is world z.
  glm::vec2 at;
  // Degrees about the vertical axis: 0 faces +z and 90 faces +x.
  float heading;
  // Full width, height and length in metres, used for both the collider and the visible box.
  glm::vec3 size;
  const char* look;
};

/// One lot: the vehicle starts at the first point of `lane`, drives along it and parks where it
/// ends; the bay faces along the lane's last leg.
struct Lot {
  const char* objective;
  int prize;
  // Needs at least two different points: the first leg gives the starting heading and the last one
  // the direction of the bay.
  std::vector<glm::vec2> lane;
  std::vector<Obstacle> obstacles;
};

constexpr glm::vec3 CarSize{2.0F, 1.5F, 4.5F};
constexpr glm::vec3 ConeSize{0.5F, 0.8F, 0.5F};

/// Parked cars on both sides of a bay at `bay`, facing `heading` degrees.
void parkedNeighbours(std::vector<Obstacle>& into, glm::vec2 bay, float heading) {
  const float h = glm::radians(heading);
  // The unit vector to the right of the heading: heading 0 gives (1, 0) and heading 90 gives (0,
  // -1).
  const glm::vec2 side{std::cos(h), -std::sin(h)};
  // Neighbours are centred 3.7 to each side and are 2 wide, so their inner sides are 2.7 from the
  // bay's centre and 5.4 stays free between them.
  for (const float offset : {-3.7F, 3.7F}) {
    into.push_back({bay + side * offset, heading, CarSize, "parked-car"});
  }
}

/// Cones along both edges of a straight leg, `margin` metres from its ends.
void coneEdges(std::vector<Obstacle>& into, glm::vec2 from, glm::vec2 to, float margin) {
  // The two ends must differ, as a leg of zero length has no direction to normalise.
  const glm::vec2 along = glm::normalize(to - from);
  const glm::vec2 side{along.y, -along.x};
  const float length = glm::length(to - from);
  // Pairs stand 8 metres apart. A 50 metre leg with margin 8 gets them at 8, 16, 24, 32 and 40,
  // since the next would pass 42. A margin above half the length gives no cones.
  for (float d = margin; d <= length - margin; d += 8.0F) {
    // Half the road plus one metre: cones stand 5.5 from the centre line, just outside the lane.
    for (const float offset : {-RoadWidth * 0.5F - 1.0F, RoadWidth * 0.5F + 1.0F}) {
      into.push_back({from + along * d + side * offset, 0.0F, ConeSize, "cone"});
    }
  }
}

// The order here becomes the order of the controller's levels. ParkingChallengeCount is kept apart
// from this list and limits the Next button, so it has to be considered when a lot is added.
std::vector<Lot> lots() {
  // The lane ends a metre past the bay's centre: a driver aiming at the lane's end stops short by
  // about that much, in the middle of the bay.
  std::vector<Lot> result;
  Lot straight{"Drive down the lane and park between the cars.", 300, {{0, 0}, {0, 61}}, {}};
  // The cones are measured to 50, not to the lane's end at 61, which keeps the approach to the bay
  // open.
  coneEdges(straight.obstacles, {0, 0}, {0, 50}, 8.0F);
  // The bay given here must be one metre short of the lane's last point, because `buildLot` works
  // out the real bay in that way: 61 becomes 60.
  parkedNeighbours(straight.obstacles, {0, 60}, 0.0F);
  result.push_back(straight);

  Lot corner{"Turn at the end of the lane and park in the free bay.",
             500,
             {{0, 0}, {0, 45}, {35, 45}, {35, 81}},
             {}};
  coneEdges(corner.obstacles, {0, 0}, {0, 45}, 10.0F);
  // The cross leg from (0, 45) to (35, 45) gets no cones, and the margins keep them away from the
  // bends. This 25 metre stretch has room for a single pair, at 12.
  coneEdges(corner.obstacles, {35, 45}, {35, 70}, 12.0F);
  parkedNeighbours(corner.obstacles, {35, 80}, 0.0F);
  result.push_back(corner);

  Lot chicane{"Weave through the lot and park in the last free bay.",
              800,
              {{0, 0}, {0, 35}, {-30, 65}, {-30, 90}, {0, 120}, {0, 156}},
              {}};
  // Only the first and last straights are lined; the slanted legs between them stay open for the
  // weave.
  coneEdges(chicane.obstacles, {0, 0}, {0, 35}, 10.0F);
  coneEdges(chicane.obstacles, {0, 120}, {0, 145}, 12.0F);
  parkedNeighbours(chicane.obstacles, {0, 155}, 0.0F);
  // A second row of parked cars behind the bay.
  for (const float x : {-7.4F, -3.7F, 3.7F, 7.4F}) {
    chicane.obstacles.push_back({{x, 164.0F}, 180.0F, CarSize, "parked-car"});
  }
  result.push_back(chicane);
  return result;
}

float headingOf(glm::vec2 from, glm::vec2 to) {
  // x comes first in the arc tangent because headings count from +z: the leg from (0, 45) to (35,
  // 45) gives 90, and the one from (0, 35) to (-30, 65) gives -45.
  return glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
}

void pose(rw::GameObject& object, const glm::vec3& position, float heading) {
  object.transform().setPosition(position);
  object.transform().setEulerAngles({0.0F, heading, 0.0F});
}

rw::render::MeshRenderer& mesh(rw::GameObject& object, rw::render::MeshKind kind, const char* look) {
  auto& renderer = object.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = kind;
  renderer.meshName = look;
  return renderer;
}

void buildLane(rw::Scene& scene, rw::GameObject& layout, const std::vector<glm::vec2>& lane) {
  rw::GameObject& road = scene.create("Road", &layout);
  // The same points that shape the visible pieces are kept as the course path, so road and path
  // cannot drift apart.
  road.addComponent<CoursePath>().points = lane;
  for (std::size_t i = 0; i + 1 < lane.size(); ++i) {
    const glm::vec2 mid = (lane[i] + lane[i + 1]) * 0.5F;
    rw::GameObject& piece = scene.create("RoadPiece" + std::to_string(i), &road);
    pose(piece, {mid.x, 0.01F, mid.y}, headingOf(lane[i], lane[i + 1]));
    // Each piece is longer than its leg by half the road width, 2.25 metres at either end, so that
    // neighbouring pieces overlap and close the bends. A 45 metre leg becomes 49.5.
    piece.transform().localScale = {RoadWidth, 0.02F, glm::length(lane[i + 1] - lane[i]) + RoadWidth * 0.5F};
    mesh(piece, rw::render::MeshKind::RoadStrip, "dry");
  }
}

void buildObstacle(rw::Scene& scene, rw::GameObject& layout, const Obstacle& obstacle, std::size_t number,
                   const rw::ObjectHandle& controller) {
  rw::GameObject& o = scene.create("Obstacle" + std::to_string(number), &layout);
  // The position is the middle of the box, so it is raised by half the height to stand on the
  // ground: 0.75 for a car, 0.4 for a cone.
  pose(o, {obstacle.at.x, obstacle.size.y * 0.5F, obstacle.at.y}, obstacle.heading);
  o.addComponent<rw::physics::BoxCollider>(obstacle.size);
  rw::GameObject& model = scene.create("Model", &o);
  // The scale goes on a child because the collider already has its full size; scaling the obstacle
  // itself would apply the size to the collider a second time.
  model.transform().localScale = obstacle.size;
  mesh(model, rw::render::MeshKind::Box, obstacle.look);
  auto& relay = o.addComponent<CollisionAndTriggerHandler>();
  relay.comparingTag = std::string(PlayerTag);
  // The collider is solid and not a trigger, so the relay has to listen for collisions, and only
  // for those with the player's tag.
  relay.isCollisionToBeCalled = true;
  relay.collisionCallBack.addCall<GamePlayController>(controller, &GamePlayController::GameOver);
}

/// Parking ends the level: the prize, the mode's counter and the level-complete screen. The
/// screen is shown directly, not through the result screens' completion entry, which would open
/// the next task level.
void bindParked(rw::Scene& scene, ParkingBay& bay, const rw::ObjectHandle& controller) {
  // Both controllers sit on the same object, so one handle serves both calls. They are added ahead
  // of the step that shows the screen.
  bay.onParked.addCall<ParkingController>(controller, &ParkingController::LevelDone);
  bay.onParked.addCall<GamePlayController>(controller, &GamePlayController::CareerModeLevelComplete);
  rw::Engine& engine = scene.engine();
  // The screen is looked up when the vehicle parks, not now, so the bay keeps no link to it. If it
  // is not found, time still stops and the static call is still made. The engine is held by
  // reference and must outlive the bay.
  bay.onParked.add([&engine] {
    // Stops game time, so the vehicle does not drive on behind the result screen.
    engine.setTimeScale(0.0F);
    if (rw::GameObject* complete = engine.findAny("GameCompleteScreen")) {
      complete->setActive(true);
    }
    callStatic(engine, "AdInitializer", "ShowGameCompleteScreenAdd");
  });
}

LevelInfo buildLot(rw::Scene& scene, rw::GameObject& root, const Lot& lot, int number,
                   const rw::ObjectHandle& controller) {
  rw::GameObject& layout = scene.create("ParkingLevel" + std::to_string(number), &root);
  rw::GameObject& start = scene.create("StartingPosition", &layout);
  // The vehicle starts one metre above the ground, facing along the first leg.
  pose(start, {lot.lane[0].x, 1.0F, lot.lane[0].y}, headingOf(lot.lane[0], lot.lane[1]));
  buildLane(scene, layout, lot.lane);

  const glm::vec2 last = lot.lane.back();
  const glm::vec2 before = lot.lane[lot.lane.size() - 2];
  const float heading = headingOf(before, last);
  // Steps one metre back from the lane's end along its last leg: with (0, 0) before (0, 61), the
  // centre is (0, 60).
  const glm::vec2 centre = last - glm::normalize(last - before) * 1.0F;
  rw::GameObject& bayObject = scene.create("ParkingBay", &layout);
  pose(bayObject, {centre.x, 0.0F, centre.y}, heading);
  auto& bay = bayObject.addComponent<ParkingBay>();
  // The bay's own size is set apart from the marking drawn below, which is larger at 3.0 by 5.5;
  // changing one does not change the other.
  bay.Size = {2.2F, 4.0F};
  bindParked(scene, bay, controller);
  rw::GameObject& marking = scene.create("BayMarking", &bayObject);
  // Slightly higher than the lane pieces at 0.01, since the lane runs on underneath the bay.
  marking.transform().localPosition = {0.0F, 0.02F, 0.0F};
  marking.transform().localScale = {3.0F, 1.0F, 5.5F};
  mesh(marking, rw::render::MeshKind::Plane, "finish");

  for (std::size_t i = 0; i < lot.obstacles.size(); ++i) {
    buildObstacle(scene, layout, lot.obstacles[i], i + 1, controller);
  }
  // Every lot is left switched off, so building them all does not put their obstacles into play
  // together.
  layout.setActive(false);
  // The values are matched to the fields by position, so the order must follow the declaration of
  // LevelInfo. The level is kept as handles to its start and its layout.
  return LevelInfo{start.handle(), lot.objective, 3, layout.handle(), lot.prize};
}

}  // namespace

// Must run before the parking levels and vehicles are built: both look for the controller made
// here and return without adding anything if it is missing.
void buildParkingInterface(rw::Scene& scene) {
  rw::GameObject& controllerObject = scene.create(ControllerName);
  auto& controller = controllerObject.addComponent<GamePlayController>();
  controllerObject.addComponent<ParkingController>().gpController = controller.handleAs<GamePlayController>();
  const rw::ObjectHandle controllerHandle = controllerObject.handle();
  auto& begin = controllerObject.addComponent<LevelStartEvent>();
  // Registered in the order the start needs: the levels first, then the vehicle that is placed in
  // one, then the objective.
  for (const auto operation : {&GamePlayController::InitLevels, &GamePlayController::InitVehicle,
                               &GamePlayController::ObjectiveDisplay}) {
    begin.onLevelStart.addCall<GamePlayController>(controllerHandle, operation);
  }
  // The camera is made elsewhere; without it the interface is still built, but the controller gets
  // no camera and the effects are not added.
  if (rw::GameObject* camera = scene.findAny("MainCamera")) {
    controller.DrivingCamera = camera->handle();
    // The game-over look (grey, blurred), off until a reset switches it on.
    camera->addComponent<rw::render::GrayscaleEffect>().setEnabled(false);
    camera->addComponent<rw::render::BlurEffect>().setEnabled(false);
  }

  rw::GameObject& screensObject = scene.create(ScreensName);
  screensObject.addComponent<GameplayScreensHandler>();
  const rw::ObjectHandle screens = screensObject.handle();
  scene.create("BackHandler").addComponent<GamePlaySceneBackHandler>().dialog.ExitDialogue =
      exitDialogTemplate();

  rw::GameObject& ui = canvas(scene);
  rw::GameObject& hud = scene.create("HUD", &ui);
  fill(hud);
  rw::ui::Text& gems = label(hud, "GemsText", "0");
  place(gems.gameObject(), {0.0F, 1.0F}, {150.0F, -40.0F}, {240.0F, 50.0F});
  controller.GemsCount = gems.handleAs<rw::ui::Text>();
  place(label(hud, "ChancesCaption", "Chances").gameObject(), {1.0F, 1.0F}, {-200.0F, -40.0F},
        {160.0F, 50.0F});
  rw::ui::Text& chances = label(hud, "ChancesText", "3");
  place(chances.gameObject(), {1.0F, 1.0F}, {-80.0F, -40.0F}, {80.0F, 50.0F});
  controller.NoOfChances = chances.handleAs<rw::ui::Text>();
  rw::ui::Button& pause = button(hud, "PauseButton", "II");
  place(pause.gameObject(), {0.0F, 1.0F}, {50.0F, -110.0F}, {70.0F, 70.0F});
  // Pausing concerns two objects, so the button calls the screens handler and also the driving
  // controller.
  pause.onClick.addCall<GameplayScreensHandler>(screens, &GameplayScreensHandler::PauseButtonPressed);
  pause.onClick.addCall<GamePlayController>(controllerHandle, &GamePlayController::PauseButtonPressed);
  rw::ui::Button& reset = button(hud, "ResetCarButton", "Reset");
  place(reset.gameObject(), {0.0F, 1.0F}, {140.0F, -110.0F}, {100.0F, 70.0F});
  reset.onClick.addCall<GamePlayController>(controllerHandle, &GamePlayController::ResetButtonPressed);

  rw::GameObject& objective = scene.create("ObjectivePanel", &ui);
  place(objective, {0.5F, 0.5F}, {0.0F, 0.0F}, {700.0F, 300.0F});
  image(objective, "Background", "panel");
  // Starts empty because each lot brings its own objective text.
  controller.ObjectiveText = label(objective, "ObjectiveText", "").handleAs<rw::ui::Text>();
  rw::ui::Button& ok = button(objective, "OkButton", "OK");
  place(ok.gameObject(), {0.5F, 0.0F}, {0.0F, 50.0F}, {200.0F, 60.0F});
  ok.onClick.addCall<GamePlayController>(controllerHandle, &GamePlayController::Ok_ObjectiveClick);
  objective.setActive(false);
  controller.ObjectiveController = objective.handle();

  screen(ui, "PauseScreen", "Paused", screens,
         {{"Resume", "ResumeButtonPressed"},
          {"Restart", "RestartButtonPressed"},
          {"Home", "HomeButtonPressed"}});
  rw::GameObject& complete = screen(
      ui, "GameCompleteScreen", "Parked!", screens,
      {{"Next", "RestartButtonPressed"}, {"Restart", "RestartButtonPressed"}, {"Home", "HomeButtonPressed"}});
  // Next stores the next challenge first; it shows only where that challenge is open.
  if (rw::GameObject* next = complete.findChild("NextButton")) {
    auto* nextButton = next->getComponent<rw::ui::Button>();
    // Drops the restart that `screen` has bound, which would otherwise run before the next
    // challenge is stored. It is added again below, after the storing call.
    nextButton->onClick.clear();
    nextButton->onClick.addCall<GamePlayController>(controllerHandle,
                                                    &GamePlayController::NextLevelButtonPressed);
    nextButton->onClick.addCall<GameplayScreensHandler>(screens,
                                                        &GameplayScreensHandler::RestartButtonPressed);
    rw::PreferenceStore& prefs = scene.engine().prefs();
    const int following = prefs.getInt(keys::SelectedLevel) + 1;
    // The range is tested first, so at the last challenge no lock is read for one that does not
    // exist. A stored value other than 0 means open.
    next->setActive(following < ParkingChallengeCount &&
                    prefs.getInt(keys::lock(ParkingCardLockPrefix, following)) != 0);
  }
  screen(ui, "GameFailScreen", "Level Failed", screens,
         {{"Restart", "RestartButtonPressed"}, {"Home", "HomeButtonPressed"}});
  rw::GameObject& timesUp = screen(ui, "TimesUpScreen", "Time's Up!", screens,
                                   {{"Restart", "RestartButtonPressed"}, {"Home", "HomeButtonPressed"}});
  timesUp.setActive(false);
  // The controller is given this screen by handle, already hidden.
  controller.TimesUpScreen = timesUp.handle();

  rw::GameObject& gameOver = scene.create("GameOverEffect", &ui);
  fill(gameOver);
  image(gameOver, "Fade", "black").color = {0.0F, 0.0F, 0.0F, 0.8F};
  gameOver.addComponent<rw::animation::Animator>();
  gameOver.setActive(false);
  controller.GameOverEffect = gameOver.handle();
}

void buildParkingLevels(rw::Scene& scene) {
  rw::GameObject* controllerObject = scene.findAny(ControllerName);
  auto* controller =
      controllerObject != nullptr ? controllerObject->getComponent<GamePlayController>() : nullptr;
  if (controller == nullptr) {
    return;
  }
  rw::GameObject& root = scene.create("ParkingLevels");
  // Names count from 1 and the controller's list from 0, so "ParkingLevel1" is `Levels[0]`.
  int number = 1;
  // The list of lots lives only for this loop; the objective texts are string literals and stay
  // valid after it.
  for (const Lot& lot : lots()) {
    controller->Levels.push_back(buildLot(scene, root, lot, number++, controllerObject->handle()));
  }
}

void buildParkingVehicles(rw::Scene& scene, const VehicleCatalog& catalog) {
  rw::GameObject* controllerObject = scene.findAny(ControllerName);
  auto* controller =
      controllerObject != nullptr ? controllerObject->getComponent<GamePlayController>() : nullptr;
  if (controller == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < catalog.vehicles.size(); ++i) {
    // Stores a template for each vehicle without creating any. Added in catalogue order to an
    // empty list, index i here is vehicle i in the catalogue.
    controller->Vehicles.push_back(vehicleTemplate(catalog, i));
  }
}

}  // namespace ringway::content::gameplay
