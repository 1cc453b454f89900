#pragma once

namespace rw {
class Scene;
}

namespace ringway {

/// Makes `vehicle` the one the player drives and the one the garage works on. The garage
/// carousel and the vehicle panel list the same vehicles in the same order, so one number serves
/// both keys: "SelectedVehicleNum" (read by the levels) and "SelectedVehicle" (the garage's
/// per-vehicle keys) are written together and never disagree. The carousel and the panel of
/// `scene` are moved onto the vehicle when they show another one.
///
/// Only open vehicles should be chosen: the callers test the lock first.
void chooseVehicle(const rw::Scene& scene, int vehicle);

}  // namespace ringway
