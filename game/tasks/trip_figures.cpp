/*
 * Feeds a rolling score panel with distance driven, knocks taken and coins earned. start() sets
 * the panel counting once, and update() then keeps raising its targets from the selected vehicle
 * and the coin source. VehicleKnocks gathers its count on the vehicle itself, from collisions
 * whose relative speed exceeds knockSpeed.
 */
#include "game/tasks/trip_figures.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collision.hpp"
#include "game/interface/level_coins_earned.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/score_counter_two.hpp"

namespace ringway {

void VehicleKnocks::onCollisionEnter(const rw::physics::Collision& collision) {
  if (glm::length(collision.relativeVelocity) > knockSpeed) {
    ++knocks;
  }
}

void TripFigures::start() {
  if (ScoreCounterTwo* figures = counter.get()) {
    // One routine advances all three figures.
    figures->StartCountingDistance();
  }
}

void TripFigures::update() {
  ScoreCounterTwo* figures = counter.get();
  const GameTasksController* controller = GameTasksController::Instance.get();
  const rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  if (figures == nullptr || vehicle == nullptr) {
    return;
  }
  const glm::vec3 p = vehicle->transform().position();
  const glm::vec2 here(p.x, p.z);
  if (last_) {
    const float step = glm::length(here - *last_);
    // A longer step is a relocation, such as a return to the road, and adds no distance; last_
    // still moves on, so the next step is measured from the new place.
    if (step <= jumpDistance) {
      metres_ += step;
    }
  }
  last_ = here;
  // Fractions stay in metres_: three steps of 0.4 add 1.2, which shows as 1.
  figures->score = static_cast<int>(std::floor(metres_));
  if (const auto* knocks = vehicle->getComponent<VehicleKnocks>()) {
    figures->scoreDamage = knocks->knocks;
  }
  if (const LevelCoinsEarned* earned = coins.get()) {
    figures->scoreCoins = earned->earned();
  }
}

}  // namespace ringway
