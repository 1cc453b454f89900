#include <string>
#include <utility>

#include "content/figures/vehicle_figures.hpp"
#include "content/gameplay/gameplay_parts.hpp"
#include "content/world/vehicle_dressing.hpp"
#include "content/world/world_models.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/player_vehicle_settings.hpp"
#include "game/driving/vehicle_effect.hpp"
#include "game/garage/vehicle_extras.hpp"
#include "game/garage/vehicle_upgrades.hpp"
#include "game/shell/pref_keys.hpp"
#include "vehicle/vehicle_controller.hpp"
#include "vehicle/wheel_setup.hpp"

namespace ringway::content::gameplay {
namespace {

rw::GameObject& buildVehicle(rw::Scene& scene, rw::GameObject* root, const VehicleSpec& spec,
                             std::size_t index, const std::vector<PaintColour>& palette) {
  rw::GameObject& vehicle = scene.create("Vehicle" + std::to_string(index), root);
  vehicle.setTag(std::string(PlayerTag));
  const glm::vec3 size = spec.bodySize;  // length, height, width
  auto& body = vehicle.addComponent<rw::physics::RigidBody>();
  body.setMass(spec.mass);
  // The chassis box sits high enough that only the wheels touch the road.
  auto& chassis = vehicle.addComponent<rw::physics::BoxCollider>(glm::vec3(size.z, size.y * 0.5F, size.x));
  chassis.setCenter({0.0F, size.y * 0.7F, 0.0F});

  const float halfTrack = size.z * 0.5F - spec.wheelRadius * 0.4F;
  const float axle = size.x * 0.5F - spec.wheelRadius * 1.2F;
  auto& controller = vehicle.addComponent<rw::vehicle::VehicleController>();
  // The body's centre of mass is the object's origin. The suspension is hung from just above the
  // wheel tops so that the origin rides a hand's width above the road: a low centre of mass keeps
  // the car flat under braking, throttle and steering at its top speed.
  constexpr float restLength = 0.3F;
  const float rideHeight = 0.2F;
  controller.wheels = rw::vehicle::wheelLayout(spec.wheelCount, halfTrack, axle, -axle,
                                               restLength + spec.wheelRadius - rideHeight, spec.wheelRadius);
  controller.tuning.suspensionRestLength = restLength;
  controller.tuning.suspensionStiffness = 30.0F;
  // Close to critically damped in bounce, a little softer when extending.
  controller.tuning.dampingCompression = 4.5F;
  controller.tuning.dampingRelaxation = 3.5F;
  controller.tuning.maxSuspensionTravelCm = 25.0F;
  controller.tuning.maxSuspensionForce = spec.mass * 60.0F;
  controller.tuning.frictionSlip = 2.0F;
  controller.tuning.rollInfluence = 0.05F;
  controller.chassisMass = spec.mass;
  controller.engineForce = spec.engineForce;
  controller.maxSpeed = spec.topSpeed;
  applyUpgrades(controller, scene.engine().prefs(), static_cast<int>(index));

  rw::render::MaterialRef paintMaterial;
  // The body is drawn with the vehicle's shared body material, in the paint the garage chose.
  if (rw::render::RenderWorld* world = rw::render::renderWorld(scene.engine())) {
    paintMaterial = world->materials().obtain(bodyMaterialName(static_cast<int>(index)));
    // A vehicle never painted wears palette colour 0, as the garage shows it ("Color" + n reads 0).
    const int paint = scene.engine().prefs().getInt(keys::color(static_cast<int>(index)));
    if (paint >= 0 && static_cast<std::size_t>(paint) < palette.size()) {
      paintMaterial->setColor(glm::vec4(palette[static_cast<std::size_t>(paint)].rgb, 1.0F));
    }
  }
  // The model's wheel centres sit at the kit's wheels at rest, a little compressed under the
  // vehicle's weight; its ground is one wheel radius below them.
  constexpr float sag = 0.04F;
  const float groundOffset = controller.wheels.front().connection.y - restLength + sag - spec.wheelRadius;
  const content::VehicleDressing dressing = content::dressVehicle(
      scene, vehicle, spec, content::worldModels(scene.engine()).get(content::vehicleModelFile(spec.name)),
      paintMaterial, groundOffset);
  for (std::size_t w = 0; w < controller.wheels.size() && w < dressing.wheels.size(); ++w) {
    controller.wheels[w].visual = dressing.wheels[w];
  }
  rw::GameObject& model = *dressing.body.get();
  vehicle.addComponent<VehicleEffect>().Meshes.push_back(model.handle());
  // The garage's choices are all on the vehicle, hidden; the settings show the stored ones.
  GarageChoiceObjects choices = dressGarageChoices(scene, vehicle, spec, groundOffset);
  auto& settings = vehicle.addComponent<PlayerVehicleSettings>();
  settings.Patterns = std::move(choices.patterns);
  settings.PoliceLights = std::move(choices.policeLights);
  settings.NumberPlate.push_back(choices.plate);
  settings.CompanyName.push_back(choices.companyName);
  // A driver at the wheel, and the figure the level-complete screen shows beside the car.
  content::seatDriver(scene, vehicle, spec, groundOffset);
  content::placeDancer(scene, vehicle, spec, groundOffset);
  return vehicle;
}

}  // namespace

void buildVehicles(rw::Scene& scene, const VehicleCatalog& catalog) {
  rw::GameObject& root = scene.create("Vehicles");
  for (std::size_t i = 0; i < catalog.vehicles.size(); ++i) {
    buildVehicle(scene, &root, catalog.vehicles[i], i, catalog.palette).setActive(false);
  }
}

rw::Template vehicleTemplate(const VehicleCatalog& catalog, std::size_t index) {
  return [spec = catalog.vehicles.at(index), palette = catalog.palette, index](
             rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    return buildVehicle(scene, parent, spec, index, palette);
  };
}

}  // namespace ringway::content::gameplay
