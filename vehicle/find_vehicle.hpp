#pragma once

#include "engine/core/handle.hpp"

namespace rw {
class Engine;
}

namespace rw::vehicle {

class VehicleController;

/// The player's vehicle: the first active, enabled, player-controlled vehicle of the loaded scenes
/// (the scenario runner drives it, levels and cameras find it here). Empty when there is none.
[[nodiscard]] Handle<VehicleController> findPlayerVehicle(Engine& engine);

}  // namespace rw::vehicle
