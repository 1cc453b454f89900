#pragma once

#include <vector>

namespace rw {
class Scene;
}

namespace ringway {

class VehicleLineup;

/// Makes `vehicle` the one the player drives and the one the garage works on. The garage
/// carousel and the vehicle panel list the same vehicles in the same order, so one number serves
/// both keys: "SelectedVehicleNum" (read by the levels) and "SelectedVehicle" (the garage's
/// per-vehicle keys) are written together and never disagree. Every vehicle display of `scene`
/// is moved onto the vehicle when it shows another one.
///
/// Only open vehicles should be chosen: the callers test the lock first.
void chooseVehicle(const rw::Scene& scene, int vehicle);

/// The vehicle displays of `scene`, active or not (the garage starts hidden), in scene order.
[[nodiscard]] std::vector<VehicleLineup*> vehicleLineups(const rw::Scene& scene);

}  // namespace ringway
