/*
 * Builds the objects that show a vehicle out of a shelved model: a body, its wheels and, when the
 * body has cabin glass, two front seats. `dressVehicle` looks the model's nodes up by name and
 * falls back to primitive shapes for those it lacks. On the body the steps run in order: the mesh
 * is attached, its slots are repainted, the glass is measured, and the seats are placed from that
 * box. Materials are shared references, so what belongs to one vehicle is swapped in or copied,
 * while the glass is changed for the whole model. `fitTyre` works on a wheel object that already
 * exists.
 */
#include "content/world/vehicle_dressing.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <utility>

#include "content/world/vehicle_lights.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/garage/vehicle_trim.hpp"

namespace ringway::content {
namespace {

// These serve both as the node names looked up in the model and as the names of the objects
// created, so renaming one here needs the same change in the model files.
constexpr std::array<std::string_view, 4> FourWheels{"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
// The middle axle sits between front and rear, so the rear wheels are at 4 and 5 here but at 2 and
// 3 in the four-wheeled list.
constexpr std::array<std::string_view, 6> SixWheels{"Wheel_FL",       "Wheel_FR", "Extra_WheelRRL",
                                                    "Extra_WheelRRR", "Wheel_RL", "Wheel_RR"};

// Copies a node's transform to an object, shifted by `groundOffset` in height only. `cabinBounds`
// composes the same transform as a matrix, so the two must change together or the seats drift away
// from the glass.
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
  // Slots are recognised by comparing references with the shelf's own materials, so this has to
  // run after the mesh is attached and before anything else replaces its slots.
  const rw::render::MaterialRef modelPaint = model.material("Paint");
  const rw::render::MaterialRef modelBrake = model.material("BrakeLight");
  // `VehicleLights` sets the emission of the material it holds. On a shared one, a single vehicle
  // braking would light up every vehicle of the same model.
  rw::render::MaterialRef brake = modelBrake != nullptr ? modelBrake->copy() : nullptr;
  std::vector<rw::render::MaterialRef> slots = renderer.sharedMaterials();
  for (rw::render::MaterialRef& slot : slots) {
    // The null test on the slot matters: a model without "Paint" gives a null `modelPaint`, which
    // an empty slot would equal. A null `paint` leaves the model's own in place.
    if (slot != nullptr && slot == modelPaint && paint != nullptr) {
      slot = paint;
    } else if (slot != nullptr && slot == modelBrake) {
      slot = brake;
    }
  }
  renderer.setSharedMaterials(std::move(slots));
  return brake;
}

/// The box the model's cabin glass spans, in the vehicle's space; none for a model without glass.
std::optional<std::pair<glm::vec3, glm::vec3>> cabinBounds(const rw::render::gltf::Model& model,
                                                           const rw::render::gltf::ModelNode& node,
                                                           float groundOffset) {
  // A node without a mesh, or with an index past the model's meshes, counts as having no glass, so
  // the vehicle gets neither seats nor a trim component.
  if (node.mesh < 0 || static_cast<std::size_t>(node.mesh) >= model.meshes.size()) {
    return std::nullopt;
  }
  const auto& mesh = model.meshes[static_cast<std::size_t>(node.mesh)];
  // Scale applies first, then rotation, then translation. With no rotation and scale 1, a vertex
  // at height 1.0 on a node at 0.5 with an offset of -0.3 ends up at 1.2.
  const glm::mat4 placement =
      glm::translate(glm::mat4(1.0F), node.translation + glm::vec3(0.0F, groundOffset, 0.0F)) *
      glm::mat4_cast(node.rotation) * glm::scale(glm::mat4(1.0F), node.scale);
  std::optional<std::pair<glm::vec3, glm::vec3>> bounds;
  // Submesh and material lists run in parallel; the loop ends with the shorter one.
  for (std::size_t sub = 0; sub < mesh.data.subMeshes.size() && sub < mesh.materials.size(); ++sub) {
    const int material = mesh.materials[sub];
    if (material < 0 || static_cast<std::size_t>(material) >= model.materials.size() ||
        model.materials[static_cast<std::size_t>(material)].name != "Glass") {
      continue;
    }
    const rw::render::SubMesh& part = mesh.data.subMeshes[sub];
    // Walks the indices rather than the vertices, since the vertex buffer holds the whole body and
    // only the points the glass triangles use may count. Ranges and indices that run past the
    // buffers are cut off or skipped.
    for (std::uint32_t i = part.firstIndex;
         i < part.firstIndex + part.indexCount && i < mesh.data.indices.size(); ++i) {
      const std::uint32_t vertex = mesh.data.indices[i];
      if (vertex >= mesh.data.vertices.size()) {
        continue;
      }
      const glm::vec3 at = glm::vec3(placement * glm::vec4(mesh.data.vertices[vertex].position, 1.0F));
      // The first point starts a box of no size at itself. Starting from zero instead would
      // stretch the box to the vehicle's origin.
      bounds =
          bounds ? std::pair{glm::min(bounds->first, at), glm::max(bounds->second, at)} : std::pair{at, at};
    }
  }
  return bounds;
}

/// Two front seats inside the cabin (`low`..`high`), drawn with `material`, so the covering the
/// garage sells shows through the glass.
void fitSeats(rw::Scene& scene, rw::GameObject& vehicle, glm::vec3 low, glm::vec3 high,
              const rw::render::MaterialRef& material) {
  const glm::vec3 cabin = high - low;
  rw::GameObject& seats = scene.create("Seats", &vehicle);
  // Backs rise from just under the waist of the glass to half way up it; the driver sits ahead
  // of them, just behind the cabin's middle.
  const float backBottom = low.y - 0.1F;
  // For glass from 0.9 up with a height of 0.5, the back runs from 0.8 to 1.175 and the headrest
  // from 1.185 to 1.265, leaving a gap of 0.01 between them.
  const float backTop = low.y + cabin.y * 0.55F;
  const float z = low.z + cabin.z * 0.42F;
  for (const float side : {-1.0F, 1.0F}) {
    // In a cabin 1.4 wide the seat centres lie 0.322 either side of the middle and each back is
    // 0.476 wide, so it spans 0.084 to 0.56 and stays within the half width of 0.7.
    const float x = (low.x + high.x) * 0.5F + side * cabin.x * 0.23F;
    const auto part = [&](const char* name, glm::vec3 at, glm::vec3 size) {
      rw::GameObject& box = scene.create(name, &seats);
      box.transform().localPosition = at;
      box.transform().localScale = size;
      auto& renderer = box.addComponent<rw::render::MeshRenderer>();
      renderer.mesh = rw::render::MeshKind::Box;
      renderer.castShadows = false;
      renderer.setSharedMaterial(material);
    };
    part(side < 0.0F ? "SeatBackLeft" : "SeatBackRight", {x, (backBottom + backTop) * 0.5F, z},
         {cabin.x * 0.34F, backTop - backBottom, 0.14F});
    part(side < 0.0F ? "HeadrestLeft" : "HeadrestRight", {x, backTop + cabin.y * 0.1F, z},
         {cabin.x * 0.18F, cabin.y * 0.16F, 0.12F});
  }
}

/// The model's glass, made see-through once for every copy of the model, so the cabin shows.
void clearGlass(const rw::render::gltf::ShelvedModel& model) {
  if (const rw::render::MaterialRef glass = model.material("Glass")) {
    // Having "_Mode" set marks the glass as done. A material that already carries it keeps its own
    // mode and alpha.
    if (!glass->hasFloat("_Mode")) {
      glass->setFloat("_Mode", 3.0F);  // transparent
      glm::vec4 colour = glass->color();
      colour.a = 0.55F;
      glass->setColor(colour);
    }
  }
}

}  // namespace

// Any count other than 6 gets the four-wheel list.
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
  // `model.model` is dereferenced without a test, so the caller must pass a shelved model that
  // holds one.
  const rw::render::gltf::Model& source = *model.model;
  const glm::vec3 size = spec.bodySize;  // length, height, width

  rw::GameObject& body = scene.create("Body", &vehicle);
  dressing.body = body.handle();
  if (const auto* node = source.findNode("Body"); node != nullptr && node->mesh >= 0) {
    place(body, *node, groundOffset);
    auto& renderer = rw::render::gltf::attachMesh(body, model, node->mesh);
    renderer.blobShadow = {std::max(size.x, size.z) * 0.55F, -node->translation.y, 0.55F};
    auto& lights = vehicle.addComponent<VehicleLights>();
    // May be null for a model without a "BrakeLight" material; `VehicleLights::show` then only
    // keeps its state.
    lights.brakeLight = repaint(renderer, model, paint);
    if (const auto cabin = cabinBounds(source, *node, groundOffset)) {
      clearGlass(model);
      auto& trim = vehicle.addComponent<VehicleTrim>();
      // A plain model (the selection screen's) keeps its own covering; the garage's dressing says
      // which choices the vehicle shows.
      trim.ShowStoredAtStart = false;
      // Made anew for each vehicle and shared by its seat boxes, so one change recolours them
      // together and leaves other vehicles alone.
      trim.SeatMaterial = rw::render::makeMaterial("Seats");
      fitSeats(scene, vehicle, cabin->first, cabin->second, trim.SeatMaterial);
      trim.showSeat(0);
    }
  } else {
    // The stand-in: a box the size of the vehicle, in its paint.
    body.transform().localPosition = {0.0F, groundOffset + spec.wheelRadius + size.y * 0.35F, 0.0F};
    // `bodySize` is length, height, width, while the object's x runs across and z along, hence the
    // swap. The centre lies half the box's height above `wheelRadius`, which puts the underside
    // level with the wheel centres.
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
    // Added whether or not the model had the node, so an index into `wheels` keeps matching
    // `wheelNodeNames`.
    dressing.wheels.push_back(wheel.handle());
  }
  return dressing;
}

rw::GameObject& fitTyre(rw::Scene& scene, rw::GameObject& wheel, const rw::render::MaterialRef& rim,
                        const std::string& name) {
  rw::GameObject& tyre = scene.create(name, &wheel);
  // Slightly larger than the wheel it is a child of, so its surface lies outside the wheel's
  // instead of coinciding with it and flickering.
  tyre.transform().localScale = glm::vec3(1.02F);
  auto& renderer = tyre.addComponent<rw::render::MeshRenderer>();
  if (const auto* own = wheel.getComponent<rw::render::MeshRenderer>()) {
    renderer.mesh = own->mesh;
    renderer.meshName = own->meshName;
    std::vector<rw::render::MaterialRef> slots = own->sharedMaterials();
    // Everything but the rubber takes the set's colour (the rim, its spokes and hub).
    for (rw::render::MaterialRef& slot : slots) {
      // Rubber is told by the end of the material's name; an empty slot counts as rim.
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
