/*
 * Applies a seat covering and a plate style to one vehicle, either from the store or from a number
 * passed in for a preview. Both paths end in the same two show methods, which bring the number
 * into range themselves.
 */
#include "game/garage/vehicle_trim.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

// With three entries, 2 stays 2, while 3 and -1 both become 0. The table must not be empty, since
// 0 is returned even then.
int inRangeOrFirst(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

}  // namespace

void VehicleTrim::start() {
  if (ShowStoredAtStart) {
    showStored(engine().prefs().getInt(keys::SelectedVehicle));
  }
}

void VehicleTrim::showStored(int vehicle) {
  showSeat(engine().prefs().getInt(keys::seatTexture(vehicle)));
  showPlateStyle(engine().prefs().getInt(keys::plateStyle(vehicle)));
}

void VehicleTrim::showSeat(int index) {
  const auto seats = seatTextures();
  if (SeatMaterial != nullptr) {
    SeatMaterial->setColor(
        glm::vec4(seats[static_cast<std::size_t>(inRangeOrFirst(index, seats.size()))].rgb, 1.0F));
  }
}

void VehicleTrim::showPlateStyle(int index) {
  if (PlateLettering* plate = Plate.get()) {
    plate->Style = inRangeOrFirst(index, plateStyles().size());
  }
}

}  // namespace ringway
