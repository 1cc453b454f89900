#pragma once

namespace rw {
class Scene;
}

namespace ringway {

/// The main menu sells every vehicle in two places: the garage carousel, whose vehicles carry
/// per-vehicle locks, and the vehicle selection panel, whose vehicles carry global locks. After
/// either of them has sold vehicle `vehicle`, this records it as owned in both, so that the player
/// never pays twice for one vehicle.
///
/// Each display records it in its own locks (`VehicleLineup::recordOwnedVehicle`). Charges nothing.
void shareVehicleOwnership(const rw::Scene& scene, int vehicle);

}  // namespace ringway
