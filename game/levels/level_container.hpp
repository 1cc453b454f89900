#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

struct LevelContainerRead;

/// One entry of a level container file.
struct Level {
  glm::vec3 StartPosition{0.0F};
  int DifficultyFactor = 0;

  friend bool operator==(const Level&, const Level&) = default;
};

/// A list of levels kept in an XML file: root `LevelContainer`, a `Levels` element holding one
/// `Level` per entry (`StartPosition` with `x`, `y`, `z`, then `DifficultyFactor`). Numbers are
/// written in their shortest exact form with a point as the decimal separator.
struct LevelContainer {
  /// Absent (null) is written as a root without a `Levels` child, and read back so.
  std::optional<std::vector<Level>> Levels;

  /// The container as the XML text of the file.
  [[nodiscard]] std::string toXml() const;

  /// Writes the file at `path`, replacing an old one only once the new text is safely on disk
  /// (a crash mid-save leaves the old file whole). The error text on failure.
  [[nodiscard]] std::optional<std::string> Save(const std::filesystem::path& path) const;

  /// Reads a container from `text`. A document whose root is not a level container, malformed
  /// XML, or a field that is not a number give the error instead.
  [[nodiscard]] static LevelContainerRead LoadFromText(std::string_view text);
  /// Like `LoadFromText`, from the file at `path`; a missing file is an error.
  [[nodiscard]] static LevelContainerRead Load(const std::filesystem::path& path);

  friend bool operator==(const LevelContainer&, const LevelContainer&) = default;
};

/// A container read from text or a file, or why none could be read.
struct LevelContainerRead {
  std::optional<LevelContainer> container;
  std::string error;
};

}  // namespace ringway
