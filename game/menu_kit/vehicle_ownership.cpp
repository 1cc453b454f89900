/*
 * Hands a sold vehicle to the displays that vehicleLineups finds, with the seller itself among
 * them.
 */
#include "game/menu_kit/vehicle_ownership.hpp"

#include "game/menu_kit/vehicle_choice.hpp"
#include "game/menu_kit/vehicle_lineup.hpp"

namespace ringway {

void shareVehicleOwnership(const rw::Scene& scene, int vehicle) {
  for (VehicleLineup* lineup : vehicleLineups(scene)) {
    lineup->recordOwnedVehicle(vehicle);
  }
}

}  // namespace ringway
