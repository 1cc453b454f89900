#include "app/data_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "game/levels/xml_file.hpp"

namespace ringway {

std::filesystem::path DataFolder::defaultPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "ringway";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "ringway";
  }
  return std::filesystem::current_path() / "ringway-data";
}

std::optional<std::string> DataFolder::prepare(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return "cannot create data folder " + folder.string() + ": " + error.message();
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return "data folder " + folder.string() + " is not a folder";
  }
  // Only a folder the game starts from empty becomes its own: marking a folder that already
  // holds other files would let `empty` wipe them later.
  if (std::filesystem::is_empty(folder, error)) {
    std::ofstream(folder / MarkerName) << "This folder holds Ringway's saved data.\n";
  }
  // Files a killed save left half-written are of no use to anyone and would pile up. Only in a
  // folder that is the game's: one named by mistake is never swept.
  if (std::filesystem::exists(folder / MarkerName, error)) {
    removeStaleReplacements(folder);
  }
  return std::nullopt;
}

bool DataFolder::holdsSavedData(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename() != MarkerName) {
      return true;
    }
  }
  return false;
}

std::optional<std::string> DataFolder::empty(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) {
    return prepare(folder);
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return "data folder " + folder.string() + " is not a folder";
  }
  const bool marked = std::filesystem::exists(folder / MarkerName, error);
  const bool isEmpty = std::filesystem::is_empty(folder, error);
  if (!marked && !isEmpty) {
    return "refusing to empty " + folder.string() + ": it holds files but is not a Ringway data folder";
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename() == MarkerName) {
      continue;
    }
    std::filesystem::remove_all(entry.path(), error);
    if (error) {
      return "cannot remove " + entry.path().string() + ": " + error.message();
    }
  }
  return prepare(folder);
}

}  // namespace ringway
