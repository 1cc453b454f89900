#include "game/driving/autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/rings_management.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

constexpr float KmhPerMetrePerSecond = 3.6F;
/// How much further the aim point runs ahead per metre per second of speed.
constexpr float LookAheadPerSpeed = 0.3F;
/// How far ahead bends are planned for, metres.
constexpr float PlanningHorizon = 160.0F;
/// Where the vehicle aims to stand still, metres before the end of the road (inside the destination).
constexpr float StopShort = 1.0F;

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

/// Front to rear axle, metres; a car's usual figure when the layout has no front or rear axle.
float wheelbase(const rw::vehicle::VehicleController& vehicle) {
  float front = -1e9F;
  float rear = 1e9F;
  for (const auto& w : vehicle.wheels) {
    if (w.steered) {
      front = std::max(front, w.connection.z);
    } else {
      rear = std::min(rear, w.connection.z);
    }
  }
  return front > rear ? front - rear : 2.6F;
}

/// The speed (m/s) at which pure pursuit takes a road corner turning by `turn` radians: the
/// vehicle starts turning one look-ahead before the corner, so it drives an arc of radius
/// lookAhead / tan(turn / 2), and the look-ahead itself grows with the speed.
float cornerSpeed(float turn, float lookAhead, float grip) {
  const float t = std::tan(std::min(turn, 3.0F) * 0.5F);
  if (t < 1e-4F) {
    return 1e4F;
  }
  const float c = grip / t;
  const float b = LookAheadPerSpeed * c;
  return 0.5F * (b + std::sqrt(b * b + 4.0F * c * lookAhead));
}

float heading(glm::vec2 from, glm::vec2 to) {
  return std::atan2(to.x - from.x, to.y - from.y);
}

float turnBetween(float a, float b) {
  float d = std::fmod(b - a + glm::pi<float>(), glm::two_pi<float>());
  if (d < 0.0F) {
    d += glm::two_pi<float>();
  }
  return std::abs(d - glm::pi<float>());
}

/// The fastest speed (m/s) from which every bend within the horizon, and the stop at the end of
/// the road, can still be met by braking at `braking`.
float plannedSpeed(const CoursePath& path, float here, float lookAhead, float grip, float braking) {
  const float total = path.length();
  const float toStop = std::max(0.0F, total - StopShort - here);
  float limit = std::sqrt(2.0F * braking * toStop);
  float along = 0.0F;
  for (std::size_t i = 1; i + 1 < path.points.size(); ++i) {
    along += glm::length(path.points[i] - path.points[i - 1]);
    if (along > here + PlanningHorizon) {
      break;
    }
    // A corner just passed still holds the vehicle in its arc for about one look-ahead.
    const float ahead = along - here;
    if (ahead < -lookAhead) {
      continue;
    }
    const float turn =
        turnBetween(heading(path.points[i - 1], path.points[i]), heading(path.points[i], path.points[i + 1]));
    const float corner = cornerSpeed(turn, lookAhead, grip);
    limit = std::min(limit, std::sqrt(corner * corner + 2.0F * braking * std::max(0.0F, ahead)));
  }
  return limit;
}

}  // namespace

template <class T>
T* Autopilot::cached(rw::Handle<T>& handle) {
  T* found = handle.get();
  if (found == nullptr || !found->isActiveAndEnabled()) {
    found = engine().findComponent<T>();
    handle = found != nullptr ? found->template handleAs<T>() : rw::Handle<T>{};
  }
  return found;
}

void Autopilot::fixedUpdate() {
  auto* vehicle = gameObject().getComponent<rw::vehicle::VehicleController>();
  if (vehicle == nullptr) {
    return;
  }
  const RingsManagement* rings = cached(rings_);
  const CoursePath* path = cached(path_);
  // A level without rings (a parking challenge) is driven to the end of its road.
  const bool targetShows = rings == nullptr || rings->objectToPoint.get() != nullptr;
  if (!targetShows || path == nullptr || path->points.size() < 2) {
    vehicle->setExternalInput(0.0F, 0.0F, 1.0F);
    return;
  }

  const rw::Transform& body = transform();
  const glm::vec2 position = ground(body.position());
  const float speed = vehicle->forwardSpeed();
  const float metresPerSecond = std::max(0.0F, speed) / KmhPerMetrePerSecond;
  const float here = path->nearestDistance(position);
  const float reach = lookAhead + LookAheadPerSpeed * metresPerSecond;
  const glm::vec2 aim = path->pointAt(std::min(here + reach, path->length()));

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
  // Pure pursuit: the wheel angle of the arc through the aim point.
  const float wheelAngle =
      std::atan(2.0F * wheelbase(*vehicle) * std::sin(angle) / std::max(distance, lookAhead * 0.5F));
  const float steer =
      std::clamp(wheelAngle / glm::radians(std::max(1.0F, vehicle->steerLimitAt(speed))), -1.0F, 1.0F);

  const float cruise = std::min(cruiseSpeed, vehicle->maxSpeed * 0.9F);
  float desired = std::min(
      cruise, plannedSpeed(*path, here, lookAhead, cornerGrip, plannedBraking) * KmhPerMetrePerSecond);
  // Far off the line (a bad start, a bump): slow down until facing the road again.
  desired *= std::clamp(1.0F - std::abs(angle) / glm::radians(120.0F), 0.3F, 1.0F);

  float throttle = 0.0F;
  float brake = 0.0F;
  const float error = desired - speed;
  const bool stopping = path->length() - StopShort - here < 0.5F;
  if (stopping) {
    brake = 1.0F;
  } else if (error > 0.0F) {
    throttle = std::clamp(error / 8.0F, 0.2F, 1.0F);
  } else if (error < -3.0F) {
    brake = std::clamp(-error / 12.0F, 0.1F, 1.0F);
  }
  vehicle->setExternalInput(throttle, steer, brake);
}

void Autopilot::onDisable() {
  if (auto* vehicle = gameObject().getComponent<rw::vehicle::VehicleController>()) {
    vehicle->clearExternalInput();
  }
}

}  // namespace ringway
