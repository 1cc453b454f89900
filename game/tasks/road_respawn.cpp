/*
 * Works out how far along the road the player has got and puts the vehicle back there. update()
 * watches for the key, a fall or a lasting roll-over and calls Respawn(), which asks returnPose()
 * for a place. That pose comes from returnDistance(), the furthest progress as a distance along
 * the path, turned into a point and heading by roadPoseAt(). The frame number stored by
 * noteReturned() lets separate callers share one return per frame.
 */
#include "game/tasks/road_respawn.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/rings_management.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway {
namespace {

// Drops the height, so the y of the result is world z; code that turns it back into a 3D position
// must put y into z.
glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

rw::GameObject* activeLayout() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  if (controller == nullptr || !controller->selectedLevelInfo ||
      *controller->selectedLevelInfo >= controller->levelsInfo.size()) {
    return nullptr;
  }
  return controller->levelsInfo[*controller->selectedLevelInfo].levelObject.get();
}

}  // namespace

RoadPose roadPoseAt(const CoursePath& path, float distance) {
  RoadPose pose;
  const float length = path.length();
  const float d = std::clamp(distance, 0.0F, length);
  pose.position = path.pointAt(d);
  // The road's direction from a short stretch around the point; at the far end, the stretch
  // before it.
  constexpr float Stretch = 2.0F;
  // On a 100-long road, distance 50 samples 50 and 52, while distance 99 samples 98 and 100, so
  // the stretch keeps its length at the end.
  const glm::vec2 a = path.pointAt(std::max(0.0F, std::min(d, length - Stretch)));
  const glm::vec2 b = path.pointAt(std::min(length, std::max(d, 0.0F) + Stretch));
  const glm::vec2 way = b - a;
  // Coinciding samples give no direction, and the heading then stays 0. Otherwise x comes first in
  // atan2, so that way (0, 1) gives 0 degrees and (1, 0) gives 90.
  if (glm::length(way) > 1e-4F) {
    pose.heading = glm::degrees(std::atan2(way.x, way.y));
  }
  return pose;
}

void RoadRespawn::describe(rw::TypeBuilder<RoadRespawn>& type) {
  type.op("Respawn", &RoadRespawn::Respawn);
}

const CoursePath* RoadRespawn::activePath() const {
  const rw::GameObject* layout = activeLayout();
  const rw::GameObject* road = layout != nullptr ? layout->findChild("Road") : nullptr;
  return road != nullptr ? road->getComponent<CoursePath>() : nullptr;
}

// Each candidate is projected onto the path and the largest distance wins. With the start at 5,
// passed rings at 40 and 80 and a reached checkpoint at 60, the result is 80.
float RoadRespawn::returnDistance() const {
  const CoursePath* path = activePath();
  const rw::GameObject* layout = activeLayout();
  if (path == nullptr || layout == nullptr) {
    return 0.0F;
  }
  float furthest = 0.0F;
  if (const rw::GameObject* start = layout->findChild("PlayerStart")) {
    furthest = path->nearestDistance(ground(start->transform().position()));
  }
  if (const rw::GameObject* chain = layout->findChild("Rings")) {
    if (const auto* rings = chain->getComponent<RingsManagement>()) {
      // Ring indices below the current one are the passed ones; the cap keeps the loop inside the
      // array.
      const int passed =
          std::min<int>(rings->currentShownRingIndex, static_cast<int>(rings->ringsArray.size()));
      for (int i = 0; i < passed; ++i) {
        if (const rw::GameObject* ring = rings->ringsArray[static_cast<std::size_t>(i)].get()) {
          furthest = std::max(furthest, path->nearestDistance(ground(ring->transform().position())));
        }
      }
    }
  }
  for (const rw::ObjectHandle& child : layout->children()) {
    const rw::GameObject* object = child.get();
    const auto* checker = object != nullptr ? object->getComponent<Checker>() : nullptr;
    if (checker != nullptr && checker->CheckPointReached) {
      furthest = std::max(furthest, path->nearestDistance(ground(object->transform().position())));
    }
  }
  return furthest;
}

std::optional<RoadPose> RoadRespawn::returnPose() const {
  const CoursePath* path = activePath();
  // A direction along the road needs at least two points.
  if (path == nullptr || path->points.size() < 2) {
    return std::nullopt;
  }
  return roadPoseAt(*path, returnDistance());
}

void RoadRespawn::noteReturned() {
  returnedFrame_ = engine().time().frameCount;
}

bool RoadRespawn::returnedThisFrame() const {
  // Before the first return the optional is empty and equals no frame number, so nothing is
  // refused.
  return returnedFrame_ == engine().time().frameCount;
}

bool RoadRespawn::Respawn() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  const std::optional<RoadPose> back = returnPose();
  if (vehicle == nullptr || !back) {
    engine().log().warning("Nothing to return to the road: no vehicle or no road");
    return false;
  }
  if (returnedThisFrame()) {
    // Already put back in this frame (a checkpoint return, say): it is where it should be.
    return true;
  }
  // Recorded before the move, so a later request in this frame takes the early exit above.
  noteReturned();
  const RoadPose& pose = *back;
  const float groundHeight = 0.0F;
  vehicle->transform().setPosition({pose.position.x, groundHeight + dropHeight, pose.position.y});
  vehicle->transform().setEulerAngles({0.0F, pose.heading, 0.0F});
  if (auto* body = vehicle->getComponent<rw::physics::RigidBody>()) {
    // Without clearing both velocities the vehicle would carry its fall or spin into the new
    // place.
    body->setVelocity(glm::vec3(0.0F));
    body->setAngularVelocity(glm::vec3(0.0F));
  }
  if (rw::GameObject* blackOut = controller->BlackOut.get()) {
    blackOut->setActive(true);
  }
  if (auto* camera = engine().findComponent<rw::vehicle::VehicleChaseCamera>()) {
    // Jumps the camera along with the vehicle.
    camera->snap();
  }
  tippedFor_ = 0.0F;
  engine().log().info("Vehicle back on the road");
  return true;
}

void RoadRespawn::update() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  const rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  if (vehicle == nullptr || controller->isGameOver) {
    return;
  }
  const rw::Transform& body = vehicle->transform();
  if (engine().input().keyDown(rw::Key::R) || body.position().y < fallHeight) {
    Respawn();
    return;
  }
  // On its side or roof: the vehicle's up axis points less than about 70 degrees from level.
  const float upright = body.up().y;
  // 0.35 is the cosine of about 69.5 degrees, so a larger tilt from vertical adds time. One frame
  // below that tilt sets the count back to zero, so only an unbroken stay counts.
  tippedFor_ = upright < 0.35F ? tippedFor_ + engine().time().deltaTime : 0.0F;
  if (tippedFor_ >= rollOverSeconds) {
    Respawn();
  }
}

}  // namespace ringway
