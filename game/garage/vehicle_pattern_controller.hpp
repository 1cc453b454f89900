#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class VehiclesColorController;
class VehiclesController;

/// The entry points of the garage's skin, seat, number-plate and police-light menus. Every
/// operation is there for the menus' controls and has no effect: nothing here writes "Pattern" +
/// n, "Seat" + n or "NumberPlate", so the driving level shows pattern 0, light set 0 and an empty
/// plate.
class VehiclePatternController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehiclePatternController";
  static void describe(rw::TypeBuilder<VehiclePatternController>& type);

  rw::Handle<VehiclesController> vehicleController;
  rw::Handle<VehiclesColorController> vehicleMaterials;

  void start() override {}
  void BackFromSkinDesigns() {}
  void BackFromSeatTextures() {}
  void SetSkinDesign(int /*index*/) {}
  void Hover(int /*index*/) {}
  void SelectPattern() {}
  void Buy() {}
  void SelectSeatTexture(int /*i*/) {}
  void SelectSeat() {}
  void Buy_Seat() {}
  void OnEndEdit_NoPlate() {}
  void VehiclesNoPlateSettings() {}
  void NumberPlateSettings(int /*i*/) {}
  void SetPoliceLights(int /*index*/) {}
  void HoverLights(int /*index*/) {}
};

}  // namespace ringway
