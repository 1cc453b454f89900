#include <memory>
#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_device.hpp"
#include "game/cameras/cam_rotate.hpp"
#include "game/cameras/rg_rotate_around.hpp"
#include "game/effects/realtime_reflections.hpp"
#include "game/garage/vehicle_body_material.hpp"
#include "game/garage/vehicle_wheels_controller.hpp"
#include "game/menus/lock_controller.hpp"
#include "game/menus/vehicle_lock_controller.hpp"
#include "game/menus/vehicle_specifications.hpp"

namespace ringway::content::menu {
namespace {

/// The lock prefix of the vehicles in both shops: "Vehicle" + i globally, n + "Vehicle" + i per
/// garage vehicle.
constexpr const char* VehicleLockPrefix = "Vehicle";

rw::render::MeshRenderer& meshOn(rw::GameObject& object, rw::render::MeshKind kind,
                                 const rw::render::MaterialRef& material) {
  auto& renderer = object.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = kind;
  renderer.setSharedMaterial(material);
  return renderer;
}

rw::GameObject& wheel(rw::GameObject& vehicle, const std::string& name, glm::vec3 at, float radius,
                      const rw::render::MaterialRef& tyre) {
  rw::GameObject& w = vehicle.scene().create(name, &vehicle);
  w.transform().localPosition = at;
  w.transform().setLocalEulerAngles({0.0F, 0.0F, 90.0F});
  w.transform().localScale = {radius * 2.0F, 0.3F, radius * 2.0F};
  meshOn(w, rw::render::MeshKind::Cylinder, tyre);
  return w;
}

/// A vehicle model: its shared body material and its wheels (six on a vehicle with a second rear
/// axle). Returns the wheel names it made through `wheels` when given.
rw::GameObject& vehicleModel(rw::Scene& scene, rw::GameObject& parent, const std::string& name,
                             const VehicleSpec& spec, const rw::render::MaterialRef& body,
                             const rw::render::MaterialRef& tyre, VehicleWheelsController* wheels) {
  rw::GameObject& vehicle = scene.create(name, &parent);
  rw::GameObject& shell = scene.create("Body", &vehicle);
  shell.transform().localPosition = {0.0F, spec.wheelRadius + spec.bodySize.y * 0.5F, 0.0F};
  shell.transform().localScale = {spec.bodySize.z, spec.bodySize.y, spec.bodySize.x};
  meshOn(shell, rw::render::MeshKind::VehicleBody, body).meshName = spec.name;
  if (wheels != nullptr && rw::render::renderDevice(scene.engine()) != nullptr) {
    // The vehicle on show gleams with its surroundings: a cube map taken from the body's centre,
    // one face a frame. Only runs that draw take it.
    auto& surroundings = shell.addComponent<RealtimeReflections>();
    surroundings.cubemapSize = 64;
    surroundings.nearClip = 0.1F;
    surroundings.farClip = 100.0F;
    surroundings.oneFacePerFrame = true;
    surroundings.materials.push_back(body);
    if (!body->hasProperty(RealtimeReflections::CubeProperty)) {
      body->setTexture(RealtimeReflections::CubeProperty, "");
    }
  }

  const float side = spec.bodySize.z * 0.5F;
  const float front = spec.bodySize.x * 0.35F;
  const float rear = spec.wheelCount == 6 ? -spec.bodySize.x * 0.15F : -front;
  const float r = spec.wheelRadius;
  rw::GameObject& fl = wheel(vehicle, "Wheel_FL", {-side, r, front}, r, tyre);
  rw::GameObject& fr = wheel(vehicle, "Wheel_FR", {side, r, front}, r, tyre);
  rw::GameObject& rl = wheel(vehicle, "Wheel_RL", {-side, r, rear}, r, tyre);
  rw::GameObject& rr = wheel(vehicle, "Wheel_RR", {side, r, rear}, r, tyre);
  if (wheels != nullptr) {
    wheels->Wheel_FL = fl.handle();
    wheels->Wheel_FR = fr.handle();
    wheels->Wheel_RL = rl.handle();
    wheels->Wheel_RR = rr.handle();
  }
  if (spec.wheelCount == 6) {
    const float extra = -spec.bodySize.x * 0.38F;
    rw::GameObject& el = wheel(vehicle, "Extra_WheelRRL", {-side, r, extra}, r, tyre);
    rw::GameObject& er = wheel(vehicle, "Extra_WheelRRR", {side, r, extra}, r, tyre);
    if (wheels != nullptr) {
      wheels->Extra_WheelRRL = el.handle();
      wheels->Extra_WheelRRR = er.handle();
    }
  }
  return vehicle;
}

void specsOf(rw::GameObject& vehicle, const VehicleSpec& spec) {
  auto& specs = vehicle.addComponent<VehicleSpecifications>();
  specs.speedPower = spec.speed;
  specs.BrakesPower = spec.brakes;
  specs.HandlingPower = spec.handling;
}

/// The tyre of wheel set `set`, fitted by the wheel shop onto a vehicle's wheel.
rw::Template tyreTemplate(const WheelSet& set) {
  rw::render::MaterialRef rim = rw::render::makeMaterial("Tyre " + set.name);
  rim->setColor({set.rimColour, 1.0F});
  return [rim, name = set.name](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    rw::GameObject& tyre = scene.create("Tyre " + name, parent);
    tyre.transform().localScale = glm::vec3(1.04F);
    meshOn(tyre, rw::render::MeshKind::Cylinder, rim);
    return tyre;
  };
}

}  // namespace

void buildGarageStage(rw::Scene& scene, MainMenuBuild& build) {
  rw::Engine& engine = scene.engine();
  rw::GameObject& stage = scene.create("VehicleStage");
  build.stage = stage.handle();
  rw::GameObject& turntable = scene.create("Turntable", &stage);
  turntable.transform().localPosition = {0.0F, 0.0F, 0.0F};
  build.turntable = turntable.handle();
  rw::GameObject& floor = scene.create("StageFloor", &stage);
  floor.transform().localScale = {8.0F, 0.1F, 8.0F};
  meshOn(floor, rw::render::MeshKind::Cylinder, rw::render::makeMaterial("StageFloor"));

  rw::GameObject& garageGroup = scene.create("GarageVehicles", &turntable);
  build.garageVehicles = garageGroup.handle();
  rw::GameObject& selectionGroup = scene.create("SelectionVehicles", &turntable);
  selectionGroup.setActive(false);
  build.selectionVehicles = selectionGroup.handle();

  rw::render::MaterialRef tyreRubber = rw::render::makeMaterial("TyreRubber");
  tyreRubber->setColor({0.08F, 0.08F, 0.08F, 1.0F});
  VehiclesController& garage = *build.garage;
  VehiclesColorController& paint = *build.paint;
  for (std::size_t i = 0; i < build.catalog.vehicles.size(); ++i) {
    const VehicleSpec& spec = build.catalog.vehicles[i];
    const int index = static_cast<int>(i);
    const rw::render::MaterialRef body = vehicleBodyMaterial(engine, index, build.palette);
    paint.vehicleMaterials.push_back(VehicleMaterials{{body}});

    rw::GameObject& g = scene.create("GarageVehicle" + std::to_string(i), &garageGroup);
    auto& wheels = g.addComponent<VehicleWheelsController>();
    vehicleModel(scene, g, "Model", spec, body, tyreRubber, &wheels);
    // The carousel shows the padlock itself, so the vehicle's own lock changes no visuals.
    auto& garageLock = g.addComponent<VehicleLockController>();
    garageLock.price = spec.price;
    garageLock.prefix = VehicleLockPrefix;
    garageLock.id = index;
    specsOf(g, spec);
    g.setActive(false);
    garage.Vehicles.push_back(g.handle());

    rw::GameObject& s = scene.create("SelectionVehicle" + std::to_string(i), &selectionGroup);
    vehicleModel(scene, s, "Model", spec, body, tyreRubber, nullptr);
    auto& lock = s.addComponent<LockController>();
    lock.price = spec.price;
    lock.prefix = VehicleLockPrefix;
    lock.id = index;
    specsOf(s, spec);
    s.setActive(false);
    build.selectionVehicleObjects.push_back(s.handle());
  }
  for (const WheelSet& set : build.catalog.wheelSets) {
    build.wheels->Wheels.push_back(tyreTemplate(set));
  }

  rw::GameObject& mainCamera = scene.create("MM_Cam");
  mainCamera.setTag(std::string(rw::render::Camera::MainTag));
  mainCamera.transform().localPosition = {0.0F, 2.6F, -8.0F};
  mainCamera.addComponent<rw::render::Camera>();
  auto& circling = mainCamera.addComponent<CamRotate>();
  circling.target = turntable.handle();
  circling.distance = 8.0F;
  build.mainMenuCamera = mainCamera.handle();

  rw::GameObject& garageCamera = scene.create("VS_Cam");
  garageCamera.setTag(std::string(rw::render::Camera::MainTag));
  garageCamera.transform().setEulerAngles({15.0F, 0.0F, 0.0F});
  garageCamera.addComponent<rw::render::Camera>();
  auto& orbit = garageCamera.addComponent<RG_RotateAround>();
  orbit.target = turntable.handle();
  orbit.distance = 7.0F;
  orbit.rotationSpeed = 0.5F;
  garageCamera.setActive(false);
  build.garageCamera = garageCamera.handle();

  garage.MM_Cam = build.mainMenuCamera;
  garage.VS_Cam = build.garageCamera;
  build.menu->MM_Cam = build.mainMenuCamera;
  build.menu->VehicleSelectionObjs = build.stage;
}

}  // namespace ringway::content::menu
