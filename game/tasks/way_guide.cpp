/*
 * Steers the player's chevron and distance label toward the current target. After the frame's
 * other updates, lateUpdate finds the ring chain and the vehicle, hides the chevron and blanks the
 * label when there is nothing to point at, and otherwise stores finish, distance and bearing for
 * the getters. Both free functions hold no state, so the angle and the wording can be worked out
 * without a scene.
 */
#include "game/tasks/way_guide.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/rings_management.hpp"

namespace ringway {

float bearingTo(glm::vec2 forward, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 way = to - from;
  // Normalising a zero-length vector would divide by zero, so a target on the spot counts as
  // straight ahead.
  if (glm::length(way) < 1e-4F || glm::length(forward) < 1e-6F) {
    return 0.0F;
  }
  const glm::vec2 f = glm::normalize(forward);
  const glm::vec2 d = glm::normalize(way);
  // Right of forward (x, z) is (z, -x) in this left-handed world, seen from above.
  const float cross = f.y * d.x - f.x * d.y;
  // With forward (0, 1) and a target toward (1, 0), cross is 1 and dot is 0, which gives 90: due
  // right.
  return glm::degrees(std::atan2(cross, glm::dot(f, d)));
}

std::string guideText(bool finish, int ringNumber, float metres) {
  const long whole = std::lround(std::max(0.0F, metres));
  return (finish ? std::string("Finish") : "Ring " + std::to_string(ringNumber)) + ": " +
         std::to_string(whole) + " m";
}

void WayGuide::lateUpdate() {
  RingsManagement* rings = rings_.get();
  // The found component is kept between frames and looked up again once it is gone or disabled, as
  // when another layout takes over.
  if (rings == nullptr || !rings->isActiveAndEnabled()) {
    rings = engine().findComponent<RingsManagement>();
    rings_ = rings != nullptr ? rings->handleAs<RingsManagement>() : rw::Handle<RingsManagement>{};
  }
  const GameTasksController* controller = GameTasksController::Instance.get();
  const rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  const rw::GameObject* target = rings != nullptr ? rings->objectToPoint.get() : nullptr;
  const bool show = vehicle != nullptr && target != nullptr && target->activeInHierarchy() &&
                    (controller == nullptr || !controller->isGameOver);
  rw::GameObject* chevron = arrow.get();
  if (chevron != nullptr && chevron->activeSelf() != show) {
    chevron->setActive(show);
  }
  if (!show) {
    if (rw::ui::Text* text = distanceText.get()) {
      text->text.clear();
    }
    // Leaves bearing, distance and finish at their last values while nothing is shown.
    return;
  }
  finish_ = rings->currentShownRingIndex >= rings->totalRingsCount;
  const glm::vec3 from = vehicle->transform().position();
  const glm::vec3 to = target->transform().position();
  const glm::vec2 from2(from.x, from.z);
  const glm::vec2 to2(to.x, to.z);
  const glm::vec3 forward3 = vehicle->transform().forward();
  glm::vec2 forward(forward3.x, forward3.z);
  // A vehicle pointing straight up or down has no ground heading; +z stands in, so the normalize
  // below never gets a zero vector.
  if (glm::length(forward) < 1e-4F) {
    forward = {0.0F, 1.0F};
  }
  bearing_ = bearingTo(forward, from2, to2);
  distance_ = glm::length(to2 - from2);
  if (rw::ui::Text* text = distanceText.get()) {
    text->text = guideText(finish_, rings->currentShownRingIndex + 1, distance_);
  }
  if (chevron != nullptr) {
    const glm::vec2 ahead = glm::normalize(forward) * arrowAhead;
    chevron->transform().setPosition(from + glm::vec3(ahead.x, arrowHeight, ahead.y));
    // Heading about the up axis: 0 looks along +z, 90 along +x.
    const glm::vec2 way = to2 - from2;
    // Measured from the world's +z rather than from the vehicle, unlike bearing_, because the
    // chevron's rotation is set in world terms.
    const float heading = glm::degrees(std::atan2(way.x, way.y));
    // Tipped up toward the camera behind, so it reads as an arrow rather than a sliver.
    chevron->transform().setEulerAngles({-35.0F, heading, 0.0F});
  }
}

}  // namespace ringway
