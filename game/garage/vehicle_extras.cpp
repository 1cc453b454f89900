/*
 * Builds a vehicle's add-on parts from box objects: roof bands, roof lamps, a rear plate and two
 * door signs. dressGarageChoices creates them below the vehicle and returns handles whose list
 * positions are the shop indexes. dressGarageVehicle runs it for the garage, moves the lists into
 * a VehicleExtras and turns off the display of stored choices. showOnly then switches between the
 * entries of such a list. Patterns, light sets and sign faces start hidden, while the plate is
 * visible at once.
 */
#include "game/garage/vehicle_extras.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "game/garage/police_light_blink.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/garage/vehicle_trim.hpp"

namespace ringway {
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
  // Skin bands arrive without a material when there is no render world; the renderer is then left
  // as it was created.
  if (material != nullptr) {
    renderer.setSharedMaterial(material);
  }
  return box;
}

}  // namespace

GarageChoiceObjects dressGarageChoices(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                                       float groundOffset) {
  GarageChoiceObjects objects;
  // The body gives its length first, but a box takes its width first. So size.z is used across the
  // vehicle (x) and size.x along it (z) in all the boxes below.
  const glm::vec3 size = spec.bodySize;  // length, height, width
  // Heights count up from groundOffset, so ground below the origin is a negative value: with -0.5
  // and a body 1.4 high, the roof is at 0.9.
  const float roof = groundOffset + size.y;
  rw::render::RenderWorld* world = rw::render::renderWorld(scene.engine());
  const auto patterns = skinPatterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    rw::GameObject& pattern = scene.create("Pattern" + std::to_string(i), &vehicle);
    // Entry 0 stays an empty object: it stands for "no pattern" and keeps list positions equal to
    // shop indexes. The light sets below do the same.
    if (i > 0) {
      rw::render::MaterialRef material;
      if (world != nullptr) {
        material = world->materials().obtain(patternMaterialName(patterns[i]));
        material->setColor(glm::vec4(patterns[i].rgb, 1.0F));
      }
      // The band is 0.02 thick and centred 0.01 above the roof, so its underside rests exactly on
      // it.
      dressingBox(scene, pattern, patternMaterialName(patterns[i]), {0.0F, roof + 0.01F, 0.0F},
                  {size.z * 0.3F, 0.02F, size.x * 0.92F}, material);
    }
    pattern.setActive(false);
    objects.patterns.push_back(pattern.handle());
  }

  const auto lightSets = policeLightSets();
  for (std::size_t i = 0; i < lightSets.size(); ++i) {
    rw::GameObject& set = scene.create("PoliceLights" + std::to_string(i), &vehicle);
    if (i > 0) {
      auto& blink = set.addComponent<PoliceLightBlink>();
      for (const auto& [side, colour] :
           {std::pair{-1.0F, lightSets[i].left}, std::pair{1.0F, lightSets[i].right}}) {
        // Made fresh for each lamp, not obtained by name from the library: both lamps of a set
        // have the same material name, and a shared material would make them light up together.
        rw::render::MaterialRef lamp = rw::render::makeMaterial(std::string(lightSets[i].name) + " Lamp");
        lamp->setColor(glm::vec4(colour * 0.4F, 1.0F));
        // Strength 0 starts the lamp dark, but the colour must be set here because
        // PoliceLightBlink reads it back from the material when it lights the lamp.
        lamp->setEmission(colour, 0.0F);
        // Each lamp is centred 0.18 of the width from the middle and is 0.22 wide, so it spans
        // 0.07 to 0.29 and leaves a gap between the two. Its underside is 0.02 above the roof,
        // level with the top of a skin band.
        dressingBox(scene, set, side < 0.0F ? "LampLeft" : "LampRight",
                    {side * size.z * 0.18F, roof + 0.08F, -size.x * 0.05F}, {size.z * 0.22F, 0.12F, 0.2F},
                    lamp);
        blink.Lamps.push_back(lamp);
      }
    }
    set.setActive(false);
    objects.policeLights.push_back(set.handle());
  }

  // Each plate has a material of its own: its texture is that plate's lettering.
  const rw::render::MaterialRef plateMaterial = rw::render::makeMaterial("NumberPlate");
  plateMaterial->setColor(glm::vec4(plateStyles().front().background, 1.0F));
  // The rear is at negative z. The plate is 0.02 thick and centred 0.02 behind the body, which
  // leaves 0.01 between them so the surfaces don't coincide.
  rw::GameObject& plate = dressingBox(scene, vehicle, "NumberPlate",
                                      {0.0F, groundOffset + spec.wheelRadius * 1.3F, -size.x * 0.5F - 0.02F},
                                      {0.52F, 0.13F, 0.02F}, plateMaterial);
  objects.plate = plate.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
  auto& lettering = plate.addComponent<PlateLettering>();
  lettering.Source = objects.plate;
  lettering.Material = plateMaterial;
  // The seats come with the vehicle's model; a stand-in without a cabin still has a plate.
  auto* trim = vehicle.getComponent<VehicleTrim>();
  if (trim == nullptr) {
    trim = &vehicle.addComponent<VehicleTrim>();
  }
  trim->Plate = lettering.handleAs<PlateLettering>();
  // In play the vehicle shows what was stored for it; the garage turns this off again.
  trim->ShowStoredAtStart = true;
  objects.trim = trim->handleAs<VehicleTrim>();
  // The company name on a sign on each door, shown once the player has named the company.
  rw::GameObject& company = scene.create("CompanyName", &vehicle);
  objects.companyName = company.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
  const rw::render::MaterialRef signMaterial = rw::render::makeMaterial("CompanySign");
  // The lettering sits on the parent object, which stays active, so hiding the faces doesn't
  // switch off the component that has to show them again.
  auto& sign = company.addComponent<PlateLettering>();
  sign.Source = objects.companyName;
  sign.Material = signMaterial;
  sign.OwnColours = PlateStyle{"Door Sign", {0.96F, 0.94F, 0.86F}, {0.1F, 0.12F, 0.2F}, {0.1F, 0.12F, 0.2F}};
  sign.ImageSize = {512, 96};
  // Length is capped at 1.1 and height follows the 512 by 96 image, so letters aren't stretched. A
  // body 3 long gets a sign 0.9 by about 0.17; one 4 long reaches the cap, about 0.21 high. A
  // change to ImageSize has to be repeated in this ratio.
  const float signLength = std::min(1.1F, size.x * 0.3F);
  const float signHeight = signLength * 96.0F / 512.0F;
  for (const float side : {-1.0F, 1.0F}) {
    rw::GameObject& face =
        dressingBox(scene, company, side < 0.0F ? "DoorSignLeft" : "DoorSignRight",
                    {side * (size.z * 0.5F + 0.012F), groundOffset + spec.wheelRadius * 1.45F, 0.0F},
                    {0.01F, signHeight, signLength}, signMaterial);
    face.setActive(false);
    sign.HideWhenEmpty.push_back(face.handle());
  }
  return objects;
}

// Index 0 of the lists built above activates the empty entry, so the vehicle shows no pattern or
// no lights. Entries whose object is gone are skipped.
void VehicleExtras::showOnly(const std::vector<rw::ObjectHandle>& entries, int index) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (rw::GameObject* entry = entries[i].get()) {
      entry->setActive(static_cast<int>(i) == index);
    }
  }
}

void dressGarageVehicle(rw::Scene& scene, rw::GameObject& holder, rw::GameObject& model,
                        const VehicleSpec& spec) {
  // Offset 0 places the model's ground at its own origin.
  GarageChoiceObjects objects = dressGarageChoices(scene, model, spec, 0.0F);
  auto& extras = holder.addComponent<VehicleExtras>();
  extras.Patterns = std::move(objects.patterns);
  extras.PoliceLights = std::move(objects.policeLights);
  extras.PlateText = objects.plate;
  extras.CompanyText = objects.companyName;
  extras.Trim = objects.trim;
  // The garage shows each vehicle's own choices and the picks being previewed.
  if (VehicleTrim* trim = objects.trim.get()) {
    trim->ShowStoredAtStart = false;
  }
}

}  // namespace ringway
