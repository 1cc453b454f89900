#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "vehicle/steering_wheel.hpp"
#include "vehicle/touch_button.hpp"

namespace ringway {

/// Ties an on-screen pedal, arrow or steering wheel of the vehicle kit to the picture the player
/// sees: every frame the control's touch area is set to this object's rectangle on screen (so it
/// follows any resolution), the picture darkens while held, and the wheel's `knob` travels
/// round the rim with the wheel's turn (the interface does not rotate pictures).
class TouchControlView : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TouchControlView";

  /// One of the two.
  rw::Handle<rw::vehicle::VehicleTouchButton> button;
  rw::Handle<rw::vehicle::VehicleSteeringWheel> wheel;
  rw::Handle<rw::ui::Image> picture;
  /// On the wheel's rim; may be empty.
  rw::ObjectHandle knob;

  void update() override;
};

/// The tilt scheme's gauge: `marker` slides along this object's width with the sideways tilt that
/// steers (full left at the left end).
class TiltGauge : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TiltGauge";

  rw::ObjectHandle marker;
  /// The tilt, in g, that steers fully (the kit's sensitivity inverted).
  float fullTilt = 0.5F;

  void update() override;
};

}  // namespace ringway
