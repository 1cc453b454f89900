#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ringway {

/// The folder where the preference store, the local settings copies and screenshots live.
///
/// A folder the game has used carries a marker file, so that emptying it (a scenario's `fresh`)
/// can never wipe a folder that merely was named by mistake, such as a home folder.
class DataFolder {
 public:
  static constexpr const char* MarkerName = ".ringway-data";

  /// $XDG_DATA_HOME/ringway, else ~/.local/share/ringway, else ./ringway-data.
  static std::filesystem::path defaultPath();

  /// Creates the folder when absent and marks it when it is empty. The error text when that fails.
  static std::optional<std::string> prepare(const std::filesystem::path& folder);

  /// Whether the folder holds anything besides its marker: the progress and settings of a game
  /// played there. A missing or empty folder holds none.
  static bool holdsSavedData(const std::filesystem::path& folder);

  /// Removes everything in the folder, keeping the folder and its marker. Refuses (with the
  /// reason) a folder that holds files but no marker.
  static std::optional<std::string> empty(const std::filesystem::path& folder);
};

}  // namespace ringway
