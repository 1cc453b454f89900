/*
 * Loads the task levels, then the vehicle catalogue, only to learn whether each succeeds, and
 * drops the loaded data. The first failure is returned at once, so a vehicle error shows only when
 * the levels load.
 */
#include "app/shipped_data.hpp"

#include "game/levels/task_level_data.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway {

std::optional<std::string> checkShippedData(const std::filesystem::path& assets) {
  if (const TaskLevelsResult levels = loadTaskLevels((assets / "levels" / "task_levels.xml").string());
      !levels.ok()) {
    return "a game data file is damaged: " + levels.error;
  }
  if (const VehicleCatalogResult vehicles =
          loadVehicleCatalog((assets / "vehicles" / "vehicles.xml").string());
      !vehicles.ok()) {
    return "a game data file is damaged: " + vehicles.error;
  }
  return std::nullopt;
}

}  // namespace ringway
