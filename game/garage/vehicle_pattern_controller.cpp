#include "game/garage/vehicle_pattern_controller.hpp"

namespace ringway {

void VehiclePatternController::describe(rw::TypeBuilder<VehiclePatternController>& type) {
  type.op("BackFromSkinDesigns", &VehiclePatternController::BackFromSkinDesigns)
      .op("BackFromSeatTextures", &VehiclePatternController::BackFromSeatTextures)
      .op("SetSkinDesign", &VehiclePatternController::SetSkinDesign)
      .op("Hover", &VehiclePatternController::Hover)
      .op("SelectPattern", &VehiclePatternController::SelectPattern)
      .op("Buy", &VehiclePatternController::Buy)
      .op("SelectSeatTexture", &VehiclePatternController::SelectSeatTexture)
      .op("SelectSeat", &VehiclePatternController::SelectSeat)
      .op("Buy_Seat", &VehiclePatternController::Buy_Seat)
      .op("OnEndEdit_NoPlate", &VehiclePatternController::OnEndEdit_NoPlate)
      .op("VehiclesNoPlateSettings", &VehiclePatternController::VehiclesNoPlateSettings)
      .op("NumberPlateSettings", &VehiclePatternController::NumberPlateSettings)
      .op("SetPoliceLights", &VehiclePatternController::SetPoliceLights)
      .op("HoverLights", &VehiclePatternController::HoverLights);
}

}  // namespace ringway
