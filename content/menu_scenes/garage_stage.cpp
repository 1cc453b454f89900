#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "content/figures/vehicle_figures.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/world/display_wheel.hpp"
#include "content/world/ground_meshes.hpp"
#include "content/world/time_of_day.hpp"
#include "content/world/vehicle_dressing.hpp"
#include "content/world/world_models.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/reflection_probe.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_world.hpp"
#include "game/cameras/cam_rotate.hpp"
#include "game/cameras/rg_rotate_around.hpp"
#include "game/effects/planar_realtime_reflection.hpp"
#include "game/effects/realtime_reflections.hpp"
#include "game/effects/sky_box_changer.hpp"
#include "game/garage/vehicle_body_material.hpp"
#include "game/garage/vehicle_extras.hpp"
#include "game/garage/vehicle_wheels_controller.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/menu_kit/vehicle_specifications.hpp"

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

/// A vehicle model: its glTF model with the shared body material as its paint, and its wheels
/// named as the wheel shop looks for them (six on a vehicle with a second rear axle).
rw::GameObject& vehicleModel(rw::Scene& scene, rw::GameObject& parent, const std::string& name,
                             const VehicleSpec& spec, const rw::render::MaterialRef& body,
                             VehicleWheelsController* wheels) {
  rw::GameObject& vehicle = scene.create(name, &parent);
  const content::VehicleDressing dressing = content::dressVehicle(
      scene, vehicle, spec, content::worldModels(scene.engine()).get(content::vehicleModelFile(spec.name)),
      body, 0.0F);
  rw::GameObject& shell = *dressing.body.get();
  content::seatDriver(scene, vehicle, spec, 0.0F);
  if (wheels != nullptr) {
    // The vehicle on show gleams with its surroundings: a cube map taken from the body's centre,
    // one face a frame (nothing is drawn in a run that draws nothing, or at a quality level without
    // reflections). Its probe hands the same picture to the glossy things around it that bring
    // none of their own: the rims and the turntable.
    auto& surroundings = shell.addComponent<RealtimeReflections>();
    surroundings.cubemapSize = 64;
    surroundings.nearClip = 0.1F;
    surroundings.farClip = 100.0F;
    surroundings.oneFacePerFrame = true;
    surroundings.materials.push_back(body);
    if (!body->hasProperty(RealtimeReflections::CubeProperty)) {
      body->setTexture(RealtimeReflections::CubeProperty, "");
    }
    rw::GameObject& probe = scene.create("ReflectionProbe", &vehicle);
    surroundings.reflectionProbes.push_back(
        probe.addComponent<rw::render::ReflectionProbe>().handleAs<rw::render::ReflectionProbe>());
  }
  if (wheels != nullptr) {
    const std::vector<rw::ObjectHandle>& w = dressing.wheels;
    wheels->Wheel_FL = w[0];
    wheels->Wheel_FR = w[1];
    wheels->Wheel_RL = w[w.size() - 2];
    wheels->Wheel_RR = w[w.size() - 1];
    if (w.size() == 6) {
      wheels->Extra_WheelRRL = w[2];
      wheels->Extra_WheelRRR = w[3];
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

/// The tyre of wheel set `set`, fitted by the wheel shop onto a vehicle's wheel: the vehicle's
/// own wheel shape with the set's rim.
rw::Template tyreTemplate(const WheelSet& set) {
  rw::render::MaterialRef rim = rw::render::makeMaterial("Tyre " + set.name);
  rim->setColor({set.rimColour, 1.0F});
  rim->setFloat("_GlossMapScale", 0.7F);
  rim->setFloat("_Metallic", 0.8F);
  return [rim, name = set.name](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    if (parent == nullptr) {
      rw::GameObject& tyre = scene.create("Tyre " + name);
      meshOn(tyre, rw::render::MeshKind::Cylinder, rim);
      return tyre;
    }
    return content::fitTyre(scene, *parent, rim, "Tyre " + name);
  };
}

/// The showroom around the turntable: a tiled floor, a wall all the way round, spotlights on the
/// vehicle and a soft indoor light, so that the paint has something to reflect.
void buildShowroom(rw::Scene& scene, rw::GameObject& stage, const MainMenuBuild& build) {
  rw::GameObject& room = scene.create("Showroom", &stage);
  rw::render::MaterialRef floorLook = rw::render::makeMaterial("ShowroomFloor");
  floorLook->setMainTexture("textures/showroom_floor");
  floorLook->setMainTextureScale({8.0F, 8.0F});
  floorLook->setFloat("_GlossMapScale", 0.6F);
  // The polished tiles mirror the vehicle, the turntable and the room, at High only: the second
  // drawing of the room doubled the menu's frame at Medium on the software rasteriser (12 to 25 ms
  // at 1280 x 720), at any size of its picture.
  floorLook->setTexture("_ReflectionTex", "");
  floorLook->setFloat("_ReflectionStrength", 0.22F);
  rw::GameObject& floor = scene.create("ShowroomFloor", &room);
  floor.transform().localPosition = {0.0F, -0.06F, 0.0F};
  floor.transform().localScale = {36.0F, 1.0F, 36.0F};
  meshOn(floor, rw::render::MeshKind::Plane, floorLook).castShadows = false;
  auto& mirror = floor.addComponent<PlanarRealtimeReflection>();
  mirror.m_TextureResolution = 512;
  mirror.minimumQuality = 2;

  // The sky through the windows, a different one each time the menu opens.
  auto& skies = scene.create("ShowroomSky", &room).addComponent<SkyBoxChanger>();
  skies.Skybox1 = content::skyMaterial(content::ClearSky);
  skies.Skybox2 = content::skyMaterial(content::HazySky);
  skies.Skybox3 = content::skyMaterial(content::DuskSky);
  skies.Skybox4 = content::skyMaterial(content::NightSky);
  skies.Skybox5 = content::skyMaterial(content::OvercastSky);

  if (rw::render::RenderWorld* world = rw::render::renderWorld(scene.engine())) {
    constexpr const char* WallMesh = "showroom/wall";
    if (world->meshes().find(WallMesh) == nullptr) {
      // Tall windows in every other panel, their sills above the floor's far edge.
      world->meshes().add(WallMesh, content::buildRoundWall(15.0F, 7.0F, 32, 12.0F, {2, 1.4F, 5.6F}));
    }
    // The wall is a backdrop with its light painted in: unlit, it costs the software renderer
    // a fraction of a lit surface across half the screen.
    rw::render::MaterialRef wallLook = rw::render::makeMaterial("ShowroomWall", "Unlit/Texture");
    wallLook->setColor({0.62F, 0.63F, 0.66F, 1.0F});
    wallLook->setMainTexture("textures/showroom_wall");
    wallLook->setFloat("_GlossMapScale", 0.2F);
    rw::GameObject& wall = scene.create("ShowroomWall", &room);
    auto& renderer = meshOn(wall, rw::render::MeshKind::Custom, wallLook);
    renderer.meshName = WallMesh;
    renderer.castShadows = false;

    rw::render::Environment indoor;
    indoor.sunDirection = {-0.25F, -0.9F, 0.35F};
    indoor.sunColor = {0.55F, 0.53F, 0.5F};
    indoor.skyZenith = {0.08F, 0.09F, 0.11F};
    indoor.skyHorizon = {0.2F, 0.21F, 0.24F};
    indoor.ambientSky = {0.42F, 0.43F, 0.47F};
    indoor.ambientGround = {0.2F, 0.2F, 0.22F};
    indoor.fogEnd = 0.0F;  // a room has no haze
    indoor.cloudAmount = 0.0F;
    world->setEnvironment(scene, indoor);
  }

  // Wheels on show around the room, turning on their plinths: the first few sets of the wheel shop.
  const std::vector<WheelSet>& sets = build.catalog.wheelSets;
  for (std::size_t i = 0; i < std::min<std::size_t>(sets.size(), 3); ++i) {
    const float angle = glm::radians(-40.0F + 40.0F * static_cast<float>(i));
    const glm::vec3 at{std::sin(angle) * 10.5F, 0.0F, std::cos(angle) * 10.5F};
    content::buildDisplayWheel(scene, room, "DisplayWheel" + std::to_string(i + 1), at, glm::vec3(0.0F),
                               sets[i].rimColour, sets[i].spokes);
  }

  // Two spotlights on the turntable from either side, high up (the quality levels light at most
  // two point or spot lights per pixel below High).
  for (int i = 0; i < 2; ++i) {
    rw::GameObject& spot = scene.create("Spotlight" + std::to_string(i + 1), &room);
    const float angle = glm::radians(50.0F + 180.0F * static_cast<float>(i));
    const glm::vec3 at{std::sin(angle) * 6.0F, 6.5F, std::cos(angle) * 6.0F};
    spot.transform().localPosition = at;
    spot.transform().setRotation(
        glm::quatLookAtLH(glm::normalize(glm::vec3(0.0F, 0.4F, 0.0F) - at), glm::vec3(0.0F, 1.0F, 0.0F)));
    auto& light = spot.addComponent<rw::render::Light>();
    light.type = rw::render::LightType::Spot;
    light.color = {1.0F, 0.95F, 0.86F};
    light.intensity = 1.6F;
    light.range = 16.0F;
    light.spotAngle = 50.0F;
  }
}

}  // namespace

void buildGarageStage(rw::Scene& scene, MainMenuBuild& build) {
  rw::Engine& engine = scene.engine();
  rw::GameObject& stage = scene.create("VehicleStage");
  build.stage = stage.handle();
  rw::GameObject& turntable = scene.create("Turntable", &stage);
  turntable.transform().localPosition = {0.0F, 0.0F, 0.0F};
  build.turntable = turntable.handle();
  buildShowroom(scene, stage, build);
  // The turntable's disc: brushed metal with a dark rim.
  rw::render::MaterialRef disc = rw::render::makeMaterial("StageFloor");
  disc->setColor({0.55F, 0.57F, 0.6F, 1.0F});
  disc->setFloat("_GlossMapScale", 0.55F);
  disc->setFloat("_Metallic", 0.7F);
  rw::GameObject& floor = scene.create("StageFloor", &stage);
  floor.transform().localPosition = {0.0F, -0.04F, 0.0F};
  floor.transform().setLocalEulerAngles({0.0F, 0.0F, 90.0F});
  floor.transform().localScale = {0.08F, 8.0F, 8.0F};
  meshOn(floor, rw::render::MeshKind::Cylinder, disc);

  rw::GameObject& garageGroup = scene.create("GarageVehicles", &turntable);
  build.garageVehicles = garageGroup.handle();
  rw::GameObject& selectionGroup = scene.create("SelectionVehicles", &turntable);
  selectionGroup.setActive(false);
  build.selectionVehicles = selectionGroup.handle();

  VehiclesController& garage = *build.garage;
  VehiclesColorController& paint = *build.paint;
  for (std::size_t i = 0; i < build.catalog.vehicles.size(); ++i) {
    const VehicleSpec& spec = build.catalog.vehicles[i];
    const int index = static_cast<int>(i);
    const rw::render::MaterialRef body = vehicleBodyMaterial(engine, index, build.palette);
    paint.vehicleMaterials.push_back(VehicleMaterials{{body}});

    rw::GameObject& g = scene.create("GarageVehicle" + std::to_string(i), &garageGroup);
    auto& wheels = g.addComponent<VehicleWheelsController>();
    rw::GameObject& model = vehicleModel(scene, g, "Model", spec, body, &wheels);
    // The skins and police lights the shops preview and show on this vehicle.
    dressGarageVehicle(scene, g, model, spec);
    // The carousel shows the padlock itself, so the vehicle's own lock changes no visuals.
    auto& garageLock = g.addComponent<VehicleLockController>();
    garageLock.price = spec.price;
    garageLock.prefix = VehicleLockPrefix;
    garageLock.id = index;
    specsOf(g, spec);
    g.setActive(false);
    garage.Vehicles.push_back(g.handle());

    rw::GameObject& s = scene.create("SelectionVehicle" + std::to_string(i), &selectionGroup);
    vehicleModel(scene, s, "Model", spec, body, nullptr);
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
