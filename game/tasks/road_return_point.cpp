/*
 * Copies the pose from the linked RoadRespawn onto this object every frame, at that component's
 * dropHeight; with no linked component or no pose, the transform is left untouched.
 */
#include "game/tasks/road_return_point.hpp"

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/tasks/road_respawn.hpp"

namespace ringway {

void RoadReturnPoint::update() {
  const RoadRespawn* back = respawn.get();
  const std::optional<RoadPose> pose = back != nullptr ? back->returnPose() : std::nullopt;
  if (!pose) {
    return;
  }
  transform().setPosition({pose->position.x, back->dropHeight, pose->position.y});
  transform().setEulerAngles({0.0F, pose->heading, 0.0F});
}

}  // namespace ringway
