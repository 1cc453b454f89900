/*
 * Builds the touch driving controls under the HUD: gas and brake pedals, plus one panel each for
 * steering by arrows, by wheel and by tilt. Each touch control pairs an input component with a
 * view component on the same object, and the view is handed that input and the pictures to show it
 * with. Handles to the inputs and panels are gathered in one `VehicleMobileControls` on the root,
 * so the HUD has to exist before this runs.
 */
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "game/interface/touch_control_view.hpp"
#include "vehicle/mobile_controls.hpp"

namespace ringway::content::gameplay {
namespace {

using rw::vehicle::VehicleSteeringWheel;
using rw::vehicle::VehicleTouchButton;

/// A touch control drawn as an icon on a round plate; the kit's button reads this rectangle.
rw::Handle<VehicleTouchButton> pad(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  place(object, anchor, position, size);
  // Neither picture is a raycast target, so they take no pointer hits themselves; touches are
  // judged by the parent's rectangle alone.
  rw::ui::Image& plate = image(object, "Plate", "panel");
  plate.color = {0.05F, 0.07F, 0.12F, 0.45F};
  plate.raycastTarget = false;
  rw::ui::Image& picture = image(object, "Icon", sprite);
  // The icon gets 80 % of the pad each way, so a 110 by 170 pedal leaves it 88 by 136, and it
  // keeps its own proportions inside that.
  place(picture.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, size * 0.8F);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  auto& touch = object.addComponent<VehicleTouchButton>();
  auto& view = object.addComponent<TouchControlView>();
  view.button = touch.handleAs<VehicleTouchButton>();
  view.picture = picture.handleAs<rw::ui::Image>();
  return touch.handleAs<VehicleTouchButton>();
}

// A bare container filling its parent, so controls anchored to a corner inside it land as they
// would on the root, and a whole steering scheme can be shown or hidden through one object.
rw::GameObject& panel(rw::GameObject& parent, const std::string& name) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  fill(object);
  return object;
}

}  // namespace

// Without a "HUD" object nothing is built. All three steering panels are left active here; no
// scheme is chosen. A second call would add a second set.
void buildControls(rw::Scene& scene) {
  rw::GameObject* hud = scene.findAny("HUD");
  if (hud == nullptr) {
    return;
  }
  rw::GameObject& root = scene.create("DrivingControls", hud);
  fill(root);
  auto& controls = root.addComponent<rw::vehicle::VehicleMobileControls>();

  // The pedals work with every scheme: brake bottom left of the gas, both at the right edge.
  controls.gas =
      pad(root, "GasPedal", "ui/icons/pedal_gas", {1.0F, 0.0F}, {-80.0F, 110.0F}, {110.0F, 170.0F});
  // The brake sits 130 to the left of the gas and both are 110 wide, which leaves a gap of 20
  // between them.
  controls.brake =
      pad(root, "BrakePedal", "ui/icons/pedal_brake", {1.0F, 0.0F}, {-210.0F, 90.0F}, {110.0F, 130.0F});

  rw::GameObject& arrows = panel(root, "ArrowsPanel");
  controls.left = pad(arrows, "SteerLeft", "hud/steer_left", {0.0F, 0.0F}, {90.0F, 90.0F}, {120.0F, 120.0F});
  controls.right =
      pad(arrows, "SteerRight", "hud/steer_right", {0.0F, 0.0F}, {230.0F, 90.0F}, {120.0F, 120.0F});
  controls.touchScreenPanel = arrows.handle();

  rw::GameObject& wheelPanel = panel(root, "WheelPanel");
  rw::GameObject& wheelObject = scene.create("SteeringWheel", &wheelPanel);
  place(wheelObject, {0.0F, 0.0F}, {150.0F, 150.0F}, {230.0F, 230.0F});
  rw::ui::Image& wheelPicture = image(wheelObject, "Icon", "ui/icons/steering_wheel");
  wheelPicture.raycastTarget = false;
  wheelPicture.preserveAspect = true;
  rw::ui::Image& knob = image(wheelObject, "Knob", "ui/icons/map_pin");
  // The knob lies near the rim: 92 above the centre plus half its own 34 makes 109, just inside
  // the wheel's radius of 115.
  place(knob.gameObject(), {0.5F, 0.5F}, {0.0F, 92.0F}, {34.0F, 34.0F});
  knob.color = {1.0F, 0.78F, 0.1F, 1.0F};
  knob.raycastTarget = false;
  auto& wheel = wheelObject.addComponent<VehicleSteeringWheel>();
  auto& wheelView = wheelObject.addComponent<TouchControlView>();
  wheelView.wheel = wheel.handleAs<VehicleSteeringWheel>();
  wheelView.picture = wheelPicture.handleAs<rw::ui::Image>();
  wheelView.knob = knob.gameObject().handle();
  controls.wheel = wheel.handleAs<VehicleSteeringWheel>();
  controls.steeringWheelPanel = wheelPanel.handle();

  rw::GameObject& tiltPanel = panel(root, "TiltPanel");
  rw::GameObject& gauge = scene.create("TiltGauge", &tiltPanel);
  place(gauge, {0.0F, 0.0F}, {170.0F, 70.0F}, {280.0F, 40.0F});
  rw::ui::Image& track = image(gauge, "Track", "panel");
  track.color = {0.05F, 0.07F, 0.12F, 0.55F};
  track.raycastTarget = false;
  rw::ui::Image& marker = image(gauge, "Marker", "ui/icons/map_pin");
  place(marker.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, {36.0F, 36.0F});
  marker.color = {1.0F, 0.78F, 0.1F, 1.0F};
  marker.raycastTarget = false;
  rw::ui::Text& hint = label(tiltPanel, "TiltHint", "Tilt to steer");
  place(hint.gameObject(), {0.0F, 0.0F}, {170.0F, 115.0F}, {280.0F, 36.0F});
  hint.fontSize = 22.0F;
  auto& tilt = gauge.addComponent<TiltGauge>();
  tilt.marker = marker.gameObject().handle();
  // Full tilt is the inverse of the sensitivity: 2 would give 0.5, 4 would give 0.25. Zero or a
  // negative value falls back to 0.5, avoiding a division by zero. It is worked out once, so a
  // later change of sensitivity does not reach the gauge from here.
  tilt.fullTilt = controls.tiltSensitivity > 0.0F ? 1.0F / controls.tiltSensitivity : 0.5F;
  controls.gyroPanel = tiltPanel.handle();
}

}  // namespace ringway::content::gameplay
