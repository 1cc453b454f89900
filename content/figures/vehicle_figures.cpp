#include "content/figures/vehicle_figures.hpp"

#include <string>

#include "content/figures/figure.hpp"
#include "content/figures/figure_moves.hpp"
#include "content/world/world_models.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/two_bone_reach.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/gltf/model_shelf.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/fix_foot_and_hand_position.hpp"
#include "game/effects/stand_beside.hpp"
#include "game/effects/steering_wheel_turn.hpp"
#include "game/interface/set_state.hpp"

namespace ringway::content {
namespace {

/// The figure model's hip joint above its feet.
constexpr float HipHeight = 0.94F;
/// How far apart the hands hold the wheel (a little above the quarter-to-three grip) and the
/// feet rest.
constexpr glm::vec3 LeftGrip{0.155F, 0.07F, 0.02F};  // in the wheel's axes, which face the driver
constexpr float PedalSpacing = 0.11F;
/// The game time the result screen lets pass per second (its time scale).
constexpr float ResultScreenTimeScale = 1e-5F;
/// How much of what is behind the cabin glass it hides.
constexpr float GlassOpacity = 0.55F;
/// How long the figure stands before it starts dancing, in seconds seen.
constexpr float DanceAfterSeconds = 0.8F;

/// The cabin glass of `spec`'s model, tinted but see-through so the driver shows. The material is
/// the model's own, shared by every copy of the vehicle, so this is done once per model.
void clearGlass(rw::Engine& engine, const VehicleSpec& spec) {
  const rw::render::MaterialRef glass =
      worldModels(engine).get(vehicleModelFile(spec.name)).material("Glass");
  if (glass == nullptr || glass->hasFloat("_Mode")) {
    return;
  }
  glass->setFloat("_Mode", 3.0F);  // blended over what is behind it
  glm::vec4 tint = glass->color();
  tint.a = GlassOpacity;
  glass->setColor(tint);
}

void placeFigure(rw::GameObject& figure, const glm::vec3& hips, float scale) {
  figure.transform().localPosition = hips - glm::vec3(0.0F, HipHeight * scale, 0.0F);
  figure.transform().localScale = glm::vec3(scale);
}

rw::animation::TwoBoneReach::Chain chain(const Figure::Limb& limb, const glm::vec3& bendHint) {
  return {limb.upper, limb.lower, limb.end, bendHint};
}

}  // namespace

SeatLayout seatLayout(const VehicleSpec& spec) {
  // Each seat puts the wheel and the pedals at about 85 % of the figure's reach from its
  // shoulders and hips (leaning back as the seated pose does), so the limbs bend a little.
  SeatLayout seat;
  if (spec.name == "Rover") {
    seat = {{-0.4F, 0.45F, -0.45F}, {-0.4F, 0.86F, -0.13F}, 25.0F, {-0.4F, 0.26F, 0.21F}, 0.9F};
  } else if (spec.name == "Dune Runner") {
    seat = {{-0.45F, 0.72F, -0.02F}, {-0.45F, 1.1F, 0.32F}, 28.0F, {-0.45F, 0.45F, 0.66F}, 0.95F};
  } else if (spec.name == "Thunder GT") {
    seat = {{-0.42F, 0.3F, -0.5F}, {-0.42F, 0.64F, -0.2F}, 22.0F, {-0.42F, 0.2F, 0.11F}, 0.82F};
  } else if (spec.name == "Hauler") {
    seat = {{-0.55F, 1.25F, 2.1F}, {-0.55F, 1.52F, 2.42F}, 35.0F, {-0.55F, 0.95F, 2.81F}, 1.0F};
  } else if (spec.name == "Vortex R") {
    seat = {{-0.4F, 0.27F, -0.2F}, {-0.4F, 0.58F, 0.08F}, 20.0F, {-0.4F, 0.18F, 0.38F}, 0.78F};
  } else {
    // A cabin in the middle of the body, the seat a third of the way up, the wheel and pedals
    // where the figure's arms and legs reach them with a bend.
    const float height = spec.bodySize.y;
    const float scale = std::clamp(height / 1.55F, 0.7F, 1.0F);
    const float x = -spec.bodySize.z * 0.22F;
    seat.scale = scale;
    seat.hips = {x, height * 0.33F, -0.4F};
    seat.wheel = {x, height * 0.33F + 0.4F * scale, -0.4F + 0.36F * scale};
    seat.pedals = {x, height * 0.18F, -0.4F + 0.75F * scale};
  }
  return seat;
}

rw::GameObject& seatDriver(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                           float groundOffset) {
  const SeatLayout seat = seatLayout(spec);
  clearGlass(scene.engine(), spec);
  rw::GameObject& cockpit = scene.create("Cockpit", &vehicle);
  cockpit.transform().localPosition = {0.0F, groundOffset, 0.0F};

  rw::GameObject& wheel = scene.create("SteeringWheelMount", &cockpit);
  wheel.transform().localPosition = seat.wheel;
  // The wheel's face turns back towards the driver, its top leaning forward.
  wheel.transform().setLocalEulerAngles({-seat.wheelTilt, 180.0F, 0.0F});
  wheel.transform().localScale = glm::vec3(seat.scale);
  rw::GameObject& wheelModel =
      rw::render::gltf::instantiate(scene, &wheel, worldModels(scene.engine()).get("steering_wheel.glb"));
  if (auto* renderer = wheelModel.getComponent<rw::render::MeshRenderer>()) {
    renderer->castShadows = false;
  }
  // The grips turn with the wheel, the hands with them.
  auto& turn = wheelModel.addComponent<SteeringWheelTurn>();
  if (auto* controller = vehicle.getComponent<rw::vehicle::VehicleController>()) {
    turn.vehicle = controller->handleAs<rw::vehicle::VehicleController>();
  }
  rw::GameObject& leftGrip = scene.create("LeftGrip", &wheelModel);
  leftGrip.transform().localPosition = LeftGrip;
  rw::GameObject& rightGrip = scene.create("RightGrip", &wheelModel);
  rightGrip.transform().localPosition = {-LeftGrip.x, LeftGrip.y, LeftGrip.z};
  rw::GameObject& leftPedal = scene.create("LeftPedal", &cockpit);
  leftPedal.transform().localPosition = seat.pedals - glm::vec3(PedalSpacing * seat.scale, 0.0F, 0.0F);
  rw::GameObject& rightPedal = scene.create("RightPedal", &cockpit);
  rightPedal.transform().localPosition = seat.pedals + glm::vec3(PedalSpacing * seat.scale, 0.0F, 0.0F);

  const Figure figure = buildFigure(scene, cockpit, "Driver", false);
  rw::GameObject& driver = *figure.root.get();
  placeFigure(driver, seat.hips, seat.scale);
  // Below the waist the driver is inside the body, out of sight from every side: those parts
  // still move (the feet stay on the pedals) but are not drawn, which spares seven draws a car.
  for (const rw::ObjectHandle& hidden :
       {figure.hips, figure.leftLeg.upper, figure.leftLeg.lower, figure.leftLeg.end, figure.rightLeg.upper,
        figure.rightLeg.lower, figure.rightLeg.end}) {
    rw::GameObject* part = hidden.get();
    if (auto* renderer = part != nullptr ? part->getComponent<rw::render::MeshRenderer>() : nullptr) {
      renderer->setEnabled(false);
    }
  }

  // In this order: the seated pose (update), then the pins, then the limbs after the pins.
  auto& animator = driver.addComponent<rw::animation::Animator>();
  animator.states = driverMoves();
  animator.defaultState = "Seated";
  auto& pins = driver.addComponent<fixFootAndHandPosition>();
  pins.leftHandPosition = figure.leftArm.end;
  pins.leftHandPositionTarget = leftGrip.handle();
  pins.rightHandPosition = figure.rightArm.end;
  pins.rightHandPositionTarget = rightGrip.handle();
  pins.leftFootPosition = figure.leftLeg.end;
  pins.leftFootPositionTarget = leftPedal.handle();
  pins.rightFootPosition = figure.rightLeg.end;
  pins.rightFootPositionTarget = rightPedal.handle();
  auto& limbs = driver.addComponent<rw::animation::TwoBoneReach>();
  // Elbows down and out, knees up and a little out.
  limbs.chains = {chain(figure.leftArm, {-0.7F, -1.0F, 0.0F}), chain(figure.rightArm, {0.7F, -1.0F, 0.0F}),
                  chain(figure.leftLeg, {-0.15F, 1.0F, 0.6F}), chain(figure.rightLeg, {0.15F, 1.0F, 0.6F})};
  return driver;
}

rw::GameObject& placeDancer(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                            float groundOffset) {
  const Figure figure = buildFigure(scene, vehicle, "Dancer", true);
  rw::GameObject& dancer = *figure.root.get();
  // Shown, it stands on the camera's side of the vehicle and to the left of the picture, facing
  // the camera: the result panel covers the middle of the screen, where the vehicle is.
  dancer.transform().localPosition = {-(spec.bodySize.z * 0.5F + 0.9F), groundOffset, 0.3F};
  dancer.transform().localScale = glm::vec3(0.95F);
  auto& stand = dancer.addComponent<StandBeside>();
  stand.target = vehicle.handle();
  stand.offset = {4.4F, groundOffset, 2.5F};
  stand.heading = -37.0F;
  auto& animator = dancer.addComponent<rw::animation::Animator>();
  animator.states = dancerMoves();
  animator.defaultState = "Idle";
  animator.unscaledTime = true;
  auto& dance = dancer.addComponent<SetState>();
  dance.Anim = animator.handleAs<rw::animation::Animator>();
  dance.boolStateName = std::string(DanceParameter);
  dance.value = true;
  dance.Duration = -1.0F;  // dances until the screen goes
  // The delay runs on game time, which the result screen slows to its time scale.
  dance.Delay = DanceAfterSeconds * ResultScreenTimeScale;
  dancer.setActive(false);
  return dancer;
}

}  // namespace ringway::content
