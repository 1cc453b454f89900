#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/slider.hpp"

namespace ringway {

/// The three performance values of one vehicle, copied unchanged into the speed, brakes and
/// handling bars of the vehicle panels (so they lie in the bars' range).
class VehicleSpecifications : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleSpecifications";

  float speedPower = 0.0F;
  float BrakesPower = 0.0F;
  float HandlingPower = 0.0F;

  /// Puts the three values on the bars that exist.
  void showOn(const rw::Handle<rw::ui::Slider>& speed, const rw::Handle<rw::ui::Slider>& brakes,
              const rw::Handle<rw::ui::Slider>& handling) const {
    if (rw::ui::Slider* bar = speed.get()) {
      bar->setValue(speedPower);
    }
    if (rw::ui::Slider* bar = brakes.get()) {
      bar->setValue(BrakesPower);
    }
    if (rw::ui::Slider* bar = handling.get()) {
      bar->setValue(HandlingPower);
    }
  }
};

}  // namespace ringway
