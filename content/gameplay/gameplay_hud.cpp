#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "game/driving/gameplay_screens_handler.hpp"
#include "game/driving/vehicle_value_changer.hpp"
#include "game/interface/hud_countdown_alarm.hpp"
#include "game/interface/hud_ring_counter.hpp"
#include "game/interface/hud_speedometer.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/nitro_charge.hpp"
#include "game/tasks/road_respawn.hpp"
#include "game/tasks/task_timer.hpp"

namespace ringway::content::gameplay {
namespace {

/// The HUD's panels sit on a dark translucent plate so that they read over sky and grass alike.
constexpr glm::vec4 PlateColour{0.05F, 0.07F, 0.12F, 0.55F};
constexpr float ValueSize = 34.0F;

rw::ui::Image& icon(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                    glm::vec2 anchor, glm::vec2 position, float size) {
  rw::ui::Image& picture = image(parent, name, sprite);
  place(picture.gameObject(), anchor, position, {size, size});
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  return picture;
}

rw::GameObject& plate(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  place(object, anchor, position, size);
  rw::ui::Image& back = image(object, "Plate", "panel");
  back.color = PlateColour;
  back.type = rw::ui::ImageType::Sliced;
  back.raycastTarget = false;
  return object;
}

struct Readout {
  rw::ui::Text& value;
  rw::ui::Image& icon;
};

/// A value beside its icon on a plate: the icon at the left end, the value filling the rest.
Readout readout(rw::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 anchor,
                glm::vec2 position, float width, const std::string& initial) {
  rw::GameObject& box = plate(parent, name + "Plate", anchor, position, {width, 60.0F});
  rw::ui::Image& picture = icon(box, name + "Icon", sprite, {0.0F, 0.5F}, {32.0F, 0.0F}, 44.0F);
  rw::ui::Text& value = label(box, name, initial);
  place(value.gameObject(), {0.5F, 0.5F}, {22.0F, 0.0F}, {width - 64.0F, 56.0F});
  value.fontSize = ValueSize;
  return {value, picture};
}

/// A square button showing only an icon (its caption stays, empty, for the layout's checks).
rw::ui::Button& iconButton(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                           glm::vec2 anchor, glm::vec2 position, float size) {
  rw::ui::Button& control = button(parent, name, "");
  place(control.gameObject(), anchor, position, {size, size});
  icon(control.gameObject(), "Icon", sprite, {0.5F, 0.5F}, {0.0F, 0.0F}, size * 0.62F);
  return control;
}

}  // namespace

void buildHud(rw::Scene& scene, rw::GameObject& hud, const HudBindings& bind) {
  GameTasksController& controller = *bind.controller;
  TaskTimer& timer = *bind.timer;
  rw::GameObject& controllerObject = controller.gameObject();
  const rw::ObjectHandle controllerHandle = controllerObject.handle();

  // Top left: pause, reset and the level number.
  rw::ui::Button& pause =
      iconButton(hud, "PauseButton", "ui/icons/pause", {0.0F, 1.0F}, {50.0F, -50.0F}, 70.0F);
  pause.onClick.addCall<GameplayScreensHandler>(bind.screens, &GameplayScreensHandler::PauseButtonPressed);
  // P pauses too: Escape opens the exit dialog, so a player on a keyboard had no way to the pause
  // menu and its look-around mode.
  pause.gameObject().addComponent<rw::ui::KeyShortcut>().key = rw::Key::P;
  rw::ui::Button& reset =
      iconButton(hud, "ResetCarButton", "ui/icons/reset", {0.0F, 1.0F}, {130.0F, -50.0F}, 70.0F);
  // Reset returns the vehicle to the road at the last ring passed, facing along it.
  reset.onClick.addCall<RoadRespawn>(bind.respawn, &RoadRespawn::Respawn);
  const int level = scene.engine().prefs().getInt(keys::SelectedLevel) + 1;
  rw::ui::Text& levelText = readout(hud, "LevelText", "ui/icons/flag", {0.0F, 1.0F}, {280.0F, -50.0F}, 190.0F,
                                    "Level " + std::to_string(level))
                                .value;
  levelText.fontSize = 28.0F;

  // Top centre: rings passed out of the total; the controller's own counters stay, hidden, as
  // the values the ring chain writes.
  rw::ui::Text& rings =
      readout(hud, "RingsCount", "ui/icons/ring", {0.5F, 1.0F}, {0.0F, -50.0F}, 190.0F, "0 / 0").value;
  rw::GameObject& counters = scene.create("RingCounters", &hud);
  rw::ui::Text& current = label(counters, "CurrentRingText", "0");
  controller.CurrentRingText = current.handleAs<rw::ui::Text>();
  rw::ui::Text& total = label(counters, "TotalRingsText", "/  0");
  controller.TotalRingsText = total.handleAs<rw::ui::Text>();
  counters.setActive(false);
  auto& ringCounter = rings.gameObject().addComponent<HudRingCounter>();
  ringCounter.countText = rings.handleAs<rw::ui::Text>();
  rw::ui::Image& burst = icon(hud, "RingBurst", "ui/icons/ring", {0.5F, 0.5F}, {0.0F, 90.0F}, 120.0F);
  burst.color = {1.0F, 0.85F, 0.2F, 1.0F};
  burst.gameObject().setActive(false);
  ringCounter.burst = burst.handleAs<rw::ui::Image>();
  rw::ui::Text& plus = label(hud, "RingReward", "+100");
  place(plus.gameObject(), {0.5F, 0.5F}, {0.0F, 170.0F}, {240.0F, 70.0F});
  plus.fontSize = 52.0F;
  plus.color = {1.0F, 0.85F, 0.2F, 1.0F};
  plus.gameObject().setActive(false);
  ringCounter.reward = plus.handleAs<rw::ui::Text>();

  // Top right: coins, then the countdown.
  rw::ui::Text& coins =
      readout(hud, "CoinsText", "ui/icons/coin", {1.0F, 1.0F}, {-330.0F, -50.0F}, 200.0F, "0").value;
  controller.TotalScoreText = coins.handleAs<rw::ui::Text>();
  rw::GameObject& clock = scene.create("Countdown", &hud);
  place(clock, {1.0F, 1.0F}, {-120.0F, -50.0F}, {190.0F, 60.0F});
  const Readout countdown =
      readout(clock, "TimerText", "ui/icons/clock", {0.5F, 0.5F}, {0.0F, 0.0F}, 190.0F, "05:00");
  timer.TimerText = countdown.value.handleAs<rw::ui::Text>();
  auto& alarm = clock.addComponent<HudCountdownAlarm>();
  alarm.timer = timer.handleAs<TaskTimer>();
  alarm.text = countdown.value.handleAs<rw::ui::Text>();
  alarm.icon = countdown.icon.handleAs<rw::ui::Image>();
  rw::ui::Text& hurry = label(hud, "HurryText", "Hurry up!");
  place(hurry.gameObject(), {0.5F, 1.0F}, {0.0F, -170.0F}, {500.0F, 60.0F});
  hurry.fontSize = 40.0F;
  hurry.color = alarm.urgentColour;
  timer.HurryText = hurry.gameObject().handle();

  // Bottom centre: the speedometer, a dial filling with speed around the number.
  rw::GameObject& speedo = plate(hud, "Speedometer", {0.5F, 0.0F}, {0.0F, 64.0F}, {190.0F, 100.0F});
  rw::ui::Image& dial = image(speedo, "Dial", "loading_bar");
  place(dial.gameObject(), {0.5F, 0.0F}, {0.0F, 14.0F}, {160.0F, 10.0F});
  dial.type = rw::ui::ImageType::Filled;
  dial.color = {0.3F, 0.85F, 1.0F, 1.0F};
  dial.raycastTarget = false;
  rw::ui::Text& speed = label(speedo, "SpeedText", "0");
  place(speed.gameObject(), {0.5F, 0.5F}, {-26.0F, 12.0F}, {100.0F, 56.0F});
  speed.fontSize = 44.0F;
  rw::ui::Text& unit = label(speedo, "SpeedUnit", "km/h");
  place(unit.gameObject(), {1.0F, 0.5F}, {-40.0F, 8.0F}, {70.0F, 30.0F});
  unit.fontSize = 20.0F;
  auto& meter = speedo.addComponent<HudSpeedometer>();
  meter.speedText = speed.handleAs<rw::ui::Text>();
  meter.dial = dial.handleAs<rw::ui::Image>();

  // Right, above the pedals: the nitro button and its charge.
  rw::ui::Button& nitro =
      iconButton(hud, "NitroButton", "ui/icons/nitro", {1.0F, 0.0F}, {-90.0F, 300.0F}, 100.0F);
  nitro.interactable = false;
  controllerObject.addComponent<VehicleValueChanger>();
  auto& charge = controllerObject.addComponent<NitroCharge>();
  charge.button = nitro.gameObject().handle();
  nitro.onClick.addCall<NitroCharge>(controllerHandle, &NitroCharge::Fire);
  controller.NOS_Btn = nitro.gameObject().handle();
  rw::GameObject& gauge = plate(hud, "NitroMeter", {1.0F, 0.0F}, {-90.0F, 232.0F}, {120.0F, 22.0F});
  rw::ui::Image& fill = image(gauge, "Charge", "nitro_gauge");
  place(fill.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, {112.0F, 14.0F});
  fill.type = rw::ui::ImageType::Filled;
  fill.fillAmount = 0.0F;
  fill.color = {0.35F, 0.8F, 1.0F, 1.0F};
  fill.raycastTarget = false;
  charge.gauge = fill.handleAs<rw::ui::Image>();
  gauge.setActive(false);
  controller.NOS_Meter = gauge.handle();

  // Under the rings: where the next ring, then the finish, lies.
  rw::ui::Text& guide = label(hud, "GuideText", "");
  place(guide.gameObject(), {0.5F, 1.0F}, {0.0F, -100.0F}, {420.0F, 34.0F});
  guide.fontSize = 24.0F;
}

}  // namespace ringway::content::gameplay
