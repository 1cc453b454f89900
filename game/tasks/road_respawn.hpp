#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.hpp"

namespace ringway {

class CoursePath;

/// Where a vehicle goes back onto its road: a point on the centre line and the heading along it.
struct RoadPose {
  glm::vec2 position{0.0F};
  /// Degrees about the up axis; 0 faces +z, 90 faces +x.
  float heading = 0.0F;
};

/// The point `distance` along `path`, facing the way the road runs there.
[[nodiscard]] RoadPose roadPoseAt(const CoursePath& path, float distance);

/// Puts the player's vehicle back on the road when it is lost: on the Reset button (`Respawn`) or R,
/// when it falls below `fallHeight`, and when it has lain on its side or roof for
/// `rollOverSeconds`. It returns to the furthest of the start, the rings passed and the
/// checkpoints reached, measured along the road, on the centre line and facing along it, at rest.
class RoadRespawn : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RoadRespawn";
  static void describe(rw::TypeBuilder<RoadRespawn>& type);

  float fallHeight = -8.0F;
  float rollOverSeconds = 2.0F;
  /// Metres above the road the vehicle is dropped from.
  float dropHeight = 0.8F;

  /// Back to the road now. False when no task level with a road is running.
  bool Respawn();
  /// Distance along the road of the place `Respawn` returns to (0 without a road).
  [[nodiscard]] float returnDistance() const;
  /// Where `Respawn` would put the vehicle now (its height is `dropHeight`); empty without a road.
  [[nodiscard]] std::optional<RoadPose> returnPose() const;

  /// Records that the vehicle was put back in this frame, here or by a checkpoint return: a
  /// second return in the same frame is refused, so the vehicle never jumps twice.
  void noteReturned();
  [[nodiscard]] bool returnedThisFrame() const;

  void update() override;

 private:
  [[nodiscard]] const CoursePath* activePath() const;
  float tippedFor_ = 0.0F;
  std::optional<std::uint64_t> returnedFrame_;
};

}  // namespace ringway
