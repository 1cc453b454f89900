#pragma once

namespace ringway {

/// One of the main menu's two displays of the game's vehicles: the garage carousel and the vehicle
/// selection panel. They list the same vehicles in the same order and each sells them, so a
/// choice or a purchase made in one is passed to the other through this interface, without
/// either display knowing the other's type.
class VehicleLineup {
 public:
  /// Moves the display onto `vehicle` when it shows another one; an index outside its list is
  /// ignored. A display may choose the vehicle again on its way (`chooseVehicle`), which ends at
  /// once because every display shows it by then.
  virtual void followChosenVehicle(int vehicle) = 0;
  /// Records `vehicle` as owned in this display's locks; charges nothing.
  virtual void recordOwnedVehicle(int vehicle) = 0;

 protected:
  VehicleLineup() = default;
  ~VehicleLineup() = default;
  VehicleLineup(const VehicleLineup&) = default;
  VehicleLineup& operator=(const VehicleLineup&) = default;
};

}  // namespace ringway
