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

namespace ringway {
namespace {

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
  // Inactive checkers count too: one that already fired is hidden but still holds its state.
  if (auto* found = dynamic_cast<Checker*>(engine().findComponentByType(Checker::TypeName))) {
    CP_Checker = found->handleAs<Checker>();
  }
}

void CheckPointHandler::onTriggerEnter(rw::physics::Collider& other) {
  if (!isPlayer(other)) {
    return;
  }
  engine().platform().vibrate();
  GameTasksController* controller = GameTasksController::Instance.get();
  if (controller == nullptr) {
    engine().log().error("A checkpoint was reached with no task level running");
    return;
  }
  if (rw::GameObject* blackOut = controller->BlackOut.get()) {
    blackOut->setActive(true);
  }
  const Checker* checker = CP_Checker.get();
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
    body->setKinematic(true);
  }
  engine().log().info("Position is Changed.");
  invoke(&CheckPointHandler::NormalStateOfVehicle, 1.0F);
}

void CheckPointHandler::NormalStateOfVehicle() {
  if (rw::physics::RigidBody* body = vehicleBody()) {
    body->setKinematic(false);
  }
}

}  // namespace ringway
