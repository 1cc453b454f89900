#include <string>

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
#include "game/garage/police_light_blink.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/garage/vehicle_upgrades.hpp"
#include "game/shell/pref_keys.hpp"
#include "vehicle/vehicle_controller.hpp"
#include "vehicle/wheel_setup.hpp"

namespace ringway::content::gameplay {
namespace {

/// A plain box part of the vehicle's dressing, `size` across (width, height, length).
rw::GameObject& dressingBox(rw::Scene& scene, rw::GameObject& parent, const std::string& name, glm::vec3 at,
                            glm::vec3 size, const rw::render::MaterialRef& material) {
  rw::GameObject& box = scene.create(name, &parent);
  box.transform().localPosition = at;
  box.transform().localScale = size;
  auto& renderer = box.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = rw::render::MeshKind::Box;
  renderer.castShadows = false;
  if (material != nullptr) {
    renderer.setSharedMaterial(material);
  }
  return box;
}

/// The garage's choices on the vehicle: every skin pattern (a band over the roof and bonnet in
/// the pattern's material) and every police-light set (two blinking lamps on the roof), all
/// hidden until `PlayerVehicleSettings` shows the stored ones, and the number plate at the back
/// and the company name, whose texts it fills in.
void dressGarageChoices(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                        float groundOffset, PlayerVehicleSettings& settings) {
  const glm::vec3 size = spec.bodySize;  // length, height, width
  const float roof = groundOffset + size.y;
  rw::render::RenderWorld* world = rw::render::renderWorld(scene.engine());
  const auto patterns = skinPatterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    rw::GameObject& pattern = scene.create("Pattern" + std::to_string(i), &vehicle);
    if (i > 0) {
      rw::render::MaterialRef material;
      if (world != nullptr) {
        material = world->materials().obtain(patternMaterialName(patterns[i]));
        material->setColor(glm::vec4(patterns[i].rgb, 1.0F));
      }
      dressingBox(scene, pattern, patternMaterialName(patterns[i]), {0.0F, roof + 0.01F, 0.0F},
                  {size.z * 0.3F, 0.02F, size.x * 0.92F}, material);
    }
    pattern.setActive(false);
    settings.Patterns.push_back(pattern.handle());
  }

  const auto lightSets = policeLightSets();
  for (std::size_t i = 0; i < lightSets.size(); ++i) {
    rw::GameObject& set = scene.create("PoliceLights" + std::to_string(i), &vehicle);
    if (i > 0) {
      auto& blink = set.addComponent<PoliceLightBlink>();
      for (const auto& [side, colour] :
           {std::pair{-1.0F, lightSets[i].left}, std::pair{1.0F, lightSets[i].right}}) {
        rw::render::MaterialRef lamp = rw::render::makeMaterial(std::string(lightSets[i].name) + " Lamp");
        lamp->setColor(glm::vec4(colour * 0.4F, 1.0F));
        lamp->setEmission(colour, 0.0F);
        dressingBox(scene, set, side < 0.0F ? "LampLeft" : "LampRight",
                    {side * size.z * 0.18F, roof + 0.08F, -size.x * 0.05F}, {size.z * 0.22F, 0.12F, 0.2F},
                    lamp);
        blink.Lamps.push_back(lamp);
      }
    }
    set.setActive(false);
    settings.PoliceLights.push_back(set.handle());
  }

  rw::render::MaterialRef plateMaterial;
  if (world != nullptr) {
    plateMaterial = world->materials().obtain("NumberPlate");
    plateMaterial->setColor({0.95F, 0.93F, 0.8F, 1.0F});
  }
  rw::GameObject& plate = dressingBox(scene, vehicle, "NumberPlate",
                                      {0.0F, groundOffset + spec.wheelRadius * 1.3F, -size.x * 0.5F - 0.02F},
                                      {0.52F, 0.13F, 0.02F}, plateMaterial);
  settings.NumberPlate.push_back(plate.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>());
  rw::GameObject& company = scene.create("CompanyName", &vehicle);
  settings.CompanyName.push_back(company.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>());
}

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
  dressGarageChoices(scene, vehicle, spec, groundOffset, vehicle.addComponent<PlayerVehicleSettings>());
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
