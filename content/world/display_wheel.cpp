/*
 * Builds a display wheel as a small object tree: an unscaled plinth object holds the base box and
 * a wheel object, which in turn holds the tyre, rim, spokes and hub. Sizes go only on the leaf
 * objects made by the helper, so the holders' children are not stretched. The spin component sits
 * on the wheel object, which makes its parts turn as one while the plinth stands still.
 */
#include "content/world/display_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/tyre_spin.hpp"

namespace ringway::content {
namespace {

constexpr float WheelDiameter = 1.5F;
constexpr float PlinthHeight = 0.5F;
/// Degrees a second: slow enough to read the rim's shape as it turns.
constexpr float TurnSpeed = 35.0F;

rw::GameObject& part(rw::Scene& scene, rw::GameObject& parent, const std::string& name,
                     rw::render::MeshKind kind, const rw::render::MaterialRef& material, glm::vec3 position,
                     glm::vec3 scale) {
  rw::GameObject& object = scene.create(name, &parent);
  object.transform().localPosition = position;
  object.transform().localScale = scale;
  auto& renderer = object.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = kind;
  renderer.setSharedMaterial(material);
  return object;
}

}  // namespace

// `position` becomes a local position under `parent`, so `facing` has to be given in that same
// space for the heading to come out right.
rw::GameObject& buildDisplayWheel(rw::Scene& scene, rw::GameObject& parent, const std::string& name,
                                  glm::vec3 position, glm::vec3 facing, glm::vec3 rimColour, int spokes) {
  rw::render::MaterialRef stone = rw::render::makeMaterial(name + " Plinth");
  stone->setColor({0.2F, 0.21F, 0.24F, 1.0F});
  stone->setFloat("_GlossMapScale", 0.35F);
  rw::render::MaterialRef rubber = rw::render::makeMaterial(name + " Tyre");
  rubber->setColor({0.07F, 0.07F, 0.08F, 1.0F});
  rubber->setFloat("_GlossMapScale", 0.15F);
  rw::render::MaterialRef rim = rw::render::makeMaterial(name + " Rim");
  rim->setColor({rimColour, 1.0F});
  rim->setFloat("_GlossMapScale", 0.7F);
  rim->setFloat("_Metallic", 0.5F);

  rw::GameObject& plinth = scene.create(name, &parent);
  plinth.transform().localPosition = position;
  // The wheel's axle (the cylinders' x axis) points at what it faces.
  const glm::vec3 toward = facing - position;
  // Only x and z count, so a higher or lower target does not tilt the wheel. A target along +x
  // gives 90 - 90 = 0, which leaves the axle on x; one along +z gives 0 - 90 = -90.
  const float heading = glm::degrees(std::atan2(toward.x, toward.z)) - 90.0F;
  plinth.transform().setLocalEulerAngles({0.0F, heading, 0.0F});
  part(scene, plinth, "Base", rw::render::MeshKind::Box, stone, {0.0F, PlinthHeight * 0.5F, 0.0F},
       {0.7F, PlinthHeight, 1.7F});

  rw::GameObject& wheel = scene.create("Wheel", &plinth);
  // The axle height is 0.5 + 0.75 + 0.02 = 1.27, which leaves the tyre 0.02 clear of the plinth's
  // top.
  wheel.transform().localPosition = {0.0F, PlinthHeight + WheelDiameter * 0.5F + 0.02F, 0.0F};
  auto& spin = wheel.addComponent<TyreSpin>();
  spin.speed = TurnSpeed;
  spin.x = 1.0F;
  part(scene, wheel, "Tyre", rw::render::MeshKind::Cylinder, rubber, {},
       {0.42F, WheelDiameter, WheelDiameter});
  // Wider than the tyre, 0.5 against 0.42, so the rim's face stands 0.04 proud on each side
  // instead of being hidden inside it.
  part(scene, wheel, "Rim", rw::render::MeshKind::Cylinder, rim, {},
       {0.5F, 0.64F * WheelDiameter, 0.64F * WheelDiameter});
  // The spokes, on the face toward the viewer, so that the turn shows.
  const int count = std::clamp(spokes, 3, 10);
  for (int i = 0; i < count; ++i) {
    rw::GameObject& spoke = part(scene, wheel, "Spoke" + std::to_string(i + 1), rw::render::MeshKind::Box,
                                 rim, {0.26F, 0.0F, 0.0F}, {0.05F, 0.6F * WheelDiameter, 0.1F});
    spoke.transform().setLocalEulerAngles(
        {360.0F * static_cast<float>(i) / static_cast<float>(count), 0.0F, 0.0F});
  }
  // The hub cap, darker than the rim.
  rw::render::MaterialRef cap = rw::render::makeMaterial(name + " Hub");
  cap->setColor({rimColour * 0.5F, 1.0F});
  cap->setFloat("_GlossMapScale", 0.6F);
  // Spans x from 0.255 to 0.305, just beyond the spokes' outer face at 0.285, so the cap covers
  // their crossing.
  part(scene, wheel, "Hub", rw::render::MeshKind::Cylinder, cap, {0.28F, 0.0F, 0.0F}, {0.05F, 0.22F, 0.22F});
  return plinth;
}

}  // namespace ringway::content
