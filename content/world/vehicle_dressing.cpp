#include "content/world/vehicle_dressing.hpp"

#include <string>

#include "content/world/vehicle_lights.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ringway::content {
namespace {

constexpr std::array<std::string_view, 4> FourWheels{"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
constexpr std::array<std::string_view, 6> SixWheels{"Wheel_FL",       "Wheel_FR", "Extra_WheelRRL",
                                                    "Extra_WheelRRR", "Wheel_RL", "Wheel_RR"};

void place(rw::GameObject& object, const rw::render::gltf::ModelNode& node, float groundOffset) {
  object.transform().localPosition = node.translation + glm::vec3(0.0F, groundOffset, 0.0F);
  object.transform().localRotation = node.rotation;
  object.transform().localScale = node.scale;
}

/// Puts `paint` in the body's "Paint" slots and a private brake light material in its
/// "BrakeLight" slots; returns that copy (null when the model has none).
rw::render::MaterialRef repaint(rw::render::MeshRenderer& renderer,
                                const rw::render::gltf::ShelvedModel& model,
                                const rw::render::MaterialRef& paint) {
  const rw::render::MaterialRef modelPaint = model.material("Paint");
  const rw::render::MaterialRef modelBrake = model.material("BrakeLight");
  rw::render::MaterialRef brake = modelBrake != nullptr ? modelBrake->copy() : nullptr;
  std::vector<rw::render::MaterialRef> slots = renderer.sharedMaterials();
  for (rw::render::MaterialRef& slot : slots) {
    if (slot != nullptr && slot == modelPaint && paint != nullptr) {
      slot = paint;
    } else if (slot != nullptr && slot == modelBrake) {
      slot = brake;
    }
  }
  renderer.setSharedMaterials(std::move(slots));
  return brake;
}

}  // namespace

std::vector<std::string_view> wheelNodeNames(int wheelCount) {
  if (wheelCount == 6) {
    return {SixWheels.begin(), SixWheels.end()};
  }
  return {FourWheels.begin(), FourWheels.end()};
}

VehicleDressing dressVehicle(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                             const rw::render::gltf::ShelvedModel& model,
                             const rw::render::MaterialRef& paint, float groundOffset) {
  VehicleDressing dressing;
  const rw::render::gltf::Model& source = *model.model;
  const glm::vec3 size = spec.bodySize;  // length, height, width

  rw::GameObject& body = scene.create("Body", &vehicle);
  dressing.body = body.handle();
  if (const auto* node = source.findNode("Body"); node != nullptr && node->mesh >= 0) {
    place(body, *node, groundOffset);
    auto& renderer = rw::render::gltf::attachMesh(body, model, node->mesh);
    renderer.blobShadow = {std::max(size.x, size.z) * 0.55F, -node->translation.y, 0.55F};
    auto& lights = vehicle.addComponent<VehicleLights>();
    lights.brakeLight = repaint(renderer, model, paint);
  } else {
    // The stand-in: a box the size of the vehicle, in its paint.
    body.transform().localPosition = {0.0F, groundOffset + spec.wheelRadius + size.y * 0.35F, 0.0F};
    body.transform().localScale = {size.z, size.y * 0.7F, size.x};
    auto& renderer = body.addComponent<rw::render::MeshRenderer>();
    renderer.mesh = rw::render::MeshKind::Box;
    renderer.blobShadow = {std::max(size.x, size.z) * 0.55F, size.y * 0.35F + spec.wheelRadius, 0.55F};
    if (paint != nullptr) {
      renderer.setSharedMaterial(paint);
    }
  }

  for (const std::string_view name : wheelNodeNames(spec.wheelCount)) {
    rw::GameObject& wheel = scene.create(std::string(name), &vehicle);
    if (const auto* node = source.findNode(name); node != nullptr && node->mesh >= 0) {
      place(wheel, *node, groundOffset);
      rw::render::gltf::attachMesh(wheel, model, node->mesh);
    } else {
      wheel.transform().localPosition = {0.0F, groundOffset + spec.wheelRadius, 0.0F};
      wheel.transform().localScale = {spec.wheelRadius * 0.8F, spec.wheelRadius * 2.0F,
                                      spec.wheelRadius * 2.0F};
      wheel.addComponent<rw::render::MeshRenderer>().mesh = rw::render::MeshKind::Cylinder;
    }
    dressing.wheels.push_back(wheel.handle());
  }
  return dressing;
}

rw::GameObject& fitTyre(rw::Scene& scene, rw::GameObject& wheel, const rw::render::MaterialRef& rim,
                        const std::string& name) {
  rw::GameObject& tyre = scene.create(name, &wheel);
  tyre.transform().localScale = glm::vec3(1.02F);
  auto& renderer = tyre.addComponent<rw::render::MeshRenderer>();
  if (const auto* own = wheel.getComponent<rw::render::MeshRenderer>()) {
    renderer.mesh = own->mesh;
    renderer.meshName = own->meshName;
    std::vector<rw::render::MaterialRef> slots = own->sharedMaterials();
    // Everything but the rubber takes the set's colour (the rim, its spokes and hub).
    for (rw::render::MaterialRef& slot : slots) {
      if (slot == nullptr || !slot->name().ends_with("#Tyre")) {
        slot = rim;
      }
    }
    renderer.setSharedMaterials(std::move(slots));
  } else {
    renderer.mesh = rw::render::MeshKind::Cylinder;
    renderer.setSharedMaterial(rim);
  }
  return tyre;
}

}  // namespace ringway::content
