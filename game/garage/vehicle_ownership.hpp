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
/// For the garage lock the unlock key is written under every garage vehicle number: a per-vehicle
/// key starts with the garage vehicle shown open last, so a key written under one number alone
/// would lock the vehicle again as soon as another vehicle had been shown. Charges nothing.
void shareVehicleOwnership(const rw::Scene& scene, int vehicle);

}  // namespace ringway
