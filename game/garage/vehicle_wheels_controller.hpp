#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Names the wheel objects of one garage vehicle for the wheel shop. A vehicle without
/// `Extra_WheelRRL` has four wheels; with it, a second rear axle makes six.
class VehicleWheelsController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleWheelsController";

  rw::ObjectHandle Wheel_FL;
  rw::ObjectHandle Wheel_FR;
  rw::ObjectHandle Wheel_RR;
  rw::ObjectHandle Wheel_RL;
  rw::ObjectHandle Extra_WheelRRL;
  rw::ObjectHandle Extra_WheelRRR;
};

}  // namespace ringway
