#include "game/driving/autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/rings_management.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

}  // namespace

void Autopilot::fixedUpdate() {
  auto* vehicle = gameObject().getComponent<rw::vehicle::VehicleController>();
  if (vehicle == nullptr) {
    return;
  }
  const RingsManagement* rings = engine().findComponent<RingsManagement>();
  const CoursePath* path = engine().findComponent<CoursePath>();
  const rw::GameObject* target = rings != nullptr ? rings->objectToPoint.get() : nullptr;
  if (target == nullptr || path == nullptr || path->points.size() < 2) {
    vehicle->setExternalInput(0.0F, 0.0F, 1.0F);
    return;
  }

  const rw::Transform& body = transform();
  const glm::vec2 position = ground(body.position());
  const float speed = vehicle->forwardSpeed();
  const float here = path->nearestDistance(position);
  const float goal = path->nearestDistance(ground(target->transform().position()));
  // Aim ahead on the road, but never past the target: the destination is where the car stops.
  const float reach = lookAhead + std::max(0.0F, speed) * 0.12F;
  const float aimAt = std::min(here + reach, goal + 6.0F);
  const glm::vec2 aim = path->pointAt(aimAt);

  const glm::vec3 forward3 = body.forward();
  const glm::vec2 forward = glm::normalize(glm::vec2(forward3.x, forward3.z) + glm::vec2(1e-6F));
  const glm::vec2 toAim = aim - position;
  const float distance = glm::length(toAim);
  float angle = 0.0F;
  if (distance > 0.01F) {
    const glm::vec2 dir = toAim / distance;
    // Positive to the right: forward (x, z) turned a quarter clockwise is (z, -x).
    const float cross = forward.y * dir.x - forward.x * dir.y;
    angle = std::atan2(cross, glm::dot(forward, dir));
  }
  const float steer = std::clamp(angle / glm::radians(25.0F), -1.0F, 1.0F);

  // Slow for bends ahead: look at the turn between here and a point further on.
  const glm::vec2 far = path->pointAt(std::min(here + 40.0F, goal + 6.0F));
  const glm::vec2 nearDir = aim - position;
  const glm::vec2 farDir = far - aim;
  float bend = 0.0F;
  if (glm::length(nearDir) > 0.5F && glm::length(farDir) > 0.5F) {
    bend = std::acos(std::clamp(glm::dot(glm::normalize(nearDir), glm::normalize(farDir)), -1.0F, 1.0F));
  }
  const float remaining = goal - here;
  float desired = cruiseSpeed * std::clamp(1.0F - bend / glm::radians(90.0F), 0.45F, 1.0F);
  // Only the destination is a place to stop; rings are driven through.
  if (rings->currentShownRingIndex >= rings->totalRingsCount) {
    desired = std::min(desired, std::max(15.0F, remaining * 2.5F));
  }
  desired *= std::clamp(1.0F - std::abs(angle) / glm::radians(100.0F), 0.35F, 1.0F);

  float throttle = 0.0F;
  float brake = 0.0F;
  if (speed < desired - 2.0F) {
    throttle = 1.0F;
  } else if (speed > desired + 6.0F) {
    brake = 0.6F;
  } else {
    throttle = 0.3F;
  }
  vehicle->setExternalInput(throttle, steer, brake);
}

void Autopilot::onDisable() {
  if (auto* vehicle = gameObject().getComponent<rw::vehicle::VehicleController>()) {
    vehicle->clearExternalInput();
  }
}

}  // namespace ringway
