#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

/// A position on the ground and the direction faced, in degrees about the vertical axis
/// (0 faces +z, 90 faces +x).
struct GroundPose {
  glm::vec3 position{0.0F};
  float heading = 0.0F;
};

/// An axis-aligned volume turned by `heading` about the vertical axis.
struct Volume {
  glm::vec3 center{0.0F};
  glm::vec3 size{1.0F};
  float heading = 0.0F;
};

/// The layout of one task level, as the levels file describes it.
struct TaskLevelData {
  /// 1-based, as the player counts.
  int number = 0;
  std::string name;
  /// Ground look: "grass", "sand", "snow" or "asphalt".
  std::string terrain = "grass";
  /// A wet road shows reflections.
  bool wetRoad = false;
  /// The light of the level: "morning", "noon", "afternoon", "evening" or "overcast".
  std::string timeOfDay = "noon";
  GroundPose start;
  float roadWidth = 12.0F;
  /// The road's centre line on the ground, in driving order.
  std::vector<glm::vec2> road;
  /// The rings in the order they must be passed.
  std::vector<GroundPose> rings;
  Volume destination;
  /// Touching one fails the level.
  std::vector<Volume> hazards;
  /// Respawn volumes along the way.
  std::vector<Volume> checkpoints;
  /// Nitro pickups.
  std::vector<glm::vec3> nitros;
};

/// The result of reading a levels file: every level, or the first problem found.
struct TaskLevelsResult {
  std::vector<TaskLevelData> levels;
  /// Empty on success; otherwise names the level and field ("level 7, ring 3: attribute 'z' ...").
  std::string error;
  [[nodiscard]] bool ok() const { return error.empty(); }
};

/// Reads the levels file text. Levels must be numbered 1, 2, ... in order; every level needs a
/// start, a road of at least two points, at least one ring and a destination.
[[nodiscard]] TaskLevelsResult parseTaskLevels(std::string_view text);

/// Reads the file at `path` (at most a few MiB); a missing or unreadable file is an error too.
[[nodiscard]] TaskLevelsResult loadTaskLevels(const std::string& path);

}  // namespace ringway
