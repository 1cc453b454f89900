#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace ringway {

/// The nitro boost: raises the top speed of the vehicle in play to the kit's nitro value.
class VehicleValueChanger : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleValueChanger";
  static void describe(rw::TypeBuilder<VehicleValueChanger>& type);
  void SpeedUPVehicle();
};

/// One vehicle's body materials, shared with the garage's paint shop.
struct VehicleBodyMaterials {
  std::vector<rw::render::MaterialRef> bodyMaterials;
};

/// Touches the body material of the vehicle in play; the garage's paint reaches the vehicle
/// through the shared body materials themselves.
class VehicleColorsInGP : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleColorsInGP";
  static void describe(rw::TypeBuilder<VehicleColorsInGP>& type);

  std::vector<VehicleBodyMaterials> vehicleMaterials;
  std::vector<glm::vec4> VehicleColors;

  void start() override;
  void GetColours();
};

}  // namespace ringway
