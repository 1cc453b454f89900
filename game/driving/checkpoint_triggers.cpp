/*
 * Reacts to the player's vehicle entering trigger volumes: one kind restarts the level, two
 * markers record that they were passed, and the return volume moves the vehicle back. The return
 * reads the first marker's flag to choose between two return points, then holds the body kinematic
 * until a delayed call releases it. It moves the controller's selected vehicle, not the object of
 * the collider that entered. It asks `RoadRespawn` first and reports back to it, so that the two
 * do not both move the vehicle in one frame.
 */
#include "game/driving/checkpoint_triggers.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/platform.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/road_respawn.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway {
namespace {

// Looked up on each call, so the delayed release acts on the vehicle selected at that moment. Null
// when the controller, the vehicle or its body is missing.
rw::physics::RigidBody* vehicleBody() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  return vehicle != nullptr ? vehicle->getComponent<rw::physics::RigidBody>() : nullptr;
}

}  // namespace

bool isPlayer(const rw::physics::Collider& collider) {
  return collider.gameObject().tag() == PlayerTag;
}

void GameFailed::onTriggerEnter(rw::physics::Collider& other) {
  if (!isPlayer(other)) {
    return;
  }
  engine().platform().vibrate();
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
}

void Checker::onTriggerEnter(rw::physics::Collider& other) {
  if (!isPlayer(other)) {
    return;
  }
  gameObject().setActive(false);
  CheckPointReached = true;
}

void CheckerSecond::onTriggerEnter(rw::physics::Collider& other) {
  if (!isPlayer(other)) {
    return;
  }
  gameObject().setActive(false);
  SecondCheckPointReached = true;
}

void CheckPointHandler::describe(rw::TypeBuilder<CheckPointHandler>& type) {
  type.op("NormalStateOfVehicle", &CheckPointHandler::NormalStateOfVehicle);
}

void CheckPointHandler::start() {
  if (CP_Checker) {
    return;  // chosen with the level: a scene of many levels has a checker in each
  }
  // Inactive checkers count too: one that already fired is hidden but still holds its state.
  if (auto* found = dynamic_cast<Checker*>(engine().findComponentByType(Checker::TypeName))) {
    CP_Checker = found->handleAs<Checker>();
  }
}

void CheckPointHandler::onTriggerEnter(rw::physics::Collider& other) {
  if (!isPlayer(other)) {
    return;
  }
  GameTasksController* controller = GameTasksController::Instance.get();
  if (controller == nullptr) {
    engine().log().error("A checkpoint was reached with no task level running");
    return;
  }
  // One return a frame: the road respawn (the Reset button, R, a fall) may have moved it already.
  auto* respawn = engine().findComponent<RoadRespawn>();
  if (respawn != nullptr && respawn->returnedThisFrame()) {
    return;
  }
  engine().platform().vibrate();
  if (rw::GameObject* blackOut = controller->BlackOut.get()) {
    blackOut->setActive(true);
  }
  const Checker* checker = CP_Checker.get();
  // While the flag is false, or no checker was found, the first point is used; once the marker has
  // been passed, the second.
  const rw::GameObject* target =
      (checker != nullptr && checker->CheckPointReached ? SecondCheckPoint : FirstCheckPoint).get();
  rw::GameObject* vehicle = controller->selectedVehicle.get();
  if (target == nullptr || vehicle == nullptr) {
    engine().log().error("A checkpoint has no return point or no vehicle to return");
    return;
  }
  vehicle->transform().setPosition(target->transform().position());
  vehicle->transform().setRotation(target->transform().rotation());
  if (rw::physics::RigidBody* body = vehicleBody()) {
    // At rest: the speed it left the area with must not carry it off again after the hold.
    body->setVelocity(glm::vec3(0.0F));
    body->setAngularVelocity(glm::vec3(0.0F));
    // A kinematic body ignores gravity and forces, which keeps the vehicle on the return point
    // until `NormalStateOfVehicle` runs.
    body->setKinematic(true);
  }
  if (respawn != nullptr) {
    respawn->noteReturned();
  }
  if (auto* camera = engine().findComponent<rw::vehicle::VehicleChaseCamera>()) {
    // Comes after the move, so that the camera works from the vehicle's new place.
    camera->snap();
  }
  engine().log().info("Position is Changed.");
  invoke(&CheckPointHandler::NormalStateOfVehicle, 1.0F);
}

void CheckPointHandler::NormalStateOfVehicle() {
  // With no vehicle or body left after the delay there is nothing to release.
  if (rw::physics::RigidBody* body = vehicleBody()) {
    body->setKinematic(false);
  }
}

}  // namespace ringway
