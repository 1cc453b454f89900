/*
 * Slows the task controller's selected vehicle in each physics step that finds it too far from the
 * course's centre line. RoughGround measures that distance in the x-z plane, and
 * roughGroundVelocity works out the reduced velocity.
 */
#include "game/driving/rough_ground.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/game_tasks_controller.hpp"

namespace ringway {
namespace {

constexpr float KmhPerMetrePerSecond = 3.6F;

}  // namespace

glm::vec3 roughGroundVelocity(glm::vec3 velocity, float limit, float drag, float seconds) {
  const glm::vec2 flat(velocity.x, velocity.z);
  const float speed = glm::length(flat);
  if (speed <= limit || speed < 1e-4F) {
    return velocity;
  }
  // Only the excess over the limit shrinks: at 20 m/s with limit 10, drag 3 and a 0.02 s step, 10
  // + 10 * 0.94 gives 19.4. The clamp at 0 keeps a long step from taking the speed below the
  // limit.
  const float slowed = limit + (speed - limit) * std::max(0.0F, 1.0F - drag * seconds);
  const glm::vec2 scaled = flat * (slowed / speed);
  return {scaled.x, velocity.y, scaled.y};
}

void RoughGround::fixedUpdate() {
  // Cleared first, so a step without a vehicle or a usable path does not keep the last answer.
  offRoad_ = false;
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  const auto* path = gameObject().getComponent<CoursePath>();
  if (vehicle == nullptr || path == nullptr || path->points.size() < 2) {
    return;
  }
  const glm::vec3 p = vehicle->transform().position();
  const glm::vec2 here(p.x, p.z);
  const glm::vec2 nearest = path->pointAt(path->nearestDistance(here));
  offRoad_ = glm::length(here - nearest) > halfWidth + margin;
  if (!offRoad_) {
    return;
  }
  if (auto* body = vehicle->getComponent<rw::physics::RigidBody>()) {
    body->setVelocity(roughGroundVelocity(body->velocity(), roughSpeed / KmhPerMetrePerSecond, drag,
                                          engine().time().fixedDeltaTime));
  }
}

}  // namespace ringway
