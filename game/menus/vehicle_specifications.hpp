#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// The three performance values of one vehicle, copied unchanged into the speed, brakes and
/// handling bars of the vehicle panels (so they lie in the bars' range).
class VehicleSpecifications : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleSpecifications";

  float speedPower = 0.0F;
  float BrakesPower = 0.0F;
  float HandlingPower = 0.0F;
};

}  // namespace ringway
