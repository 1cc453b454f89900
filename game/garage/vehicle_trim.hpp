#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/material.hpp"
#include "game/garage/plate_lettering.hpp"

namespace ringway {

/// A vehicle's seat covering and number-plate style. In play it shows the choices stored for the
/// garage vehicle in play ("SelectedVehicle") as it starts; on a garage vehicle the garage turns
/// that off and shows the vehicle's own choices and the pick being previewed.
class VehicleTrim : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleTrim";

  /// The seats' material (the seats seen through the cabin glass); null: the model has no cabin.
  rw::render::MaterialRef SeatMaterial;
  rw::Handle<PlateLettering> Plate;
  bool ShowStoredAtStart = true;

  void start() override;
  /// Shows seat covering `index` of `seatTextures()` (covering 0 for one out of range).
  void showSeat(int index);
  /// Shows plate style `index` of `plateStyles()` (style 0 for one out of range).
  void showPlateStyle(int index);
  /// Both choices stored for garage vehicle `vehicle`.
  void showStored(int vehicle);
};

}  // namespace ringway
