#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_data.hpp"

namespace rw::render {
namespace {

/// A stable 0..1 value from a name (FNV-1a), so that a vehicle keeps its shape between runs.
float nameShare(std::string_view name, std::uint32_t salt) {
  std::uint32_t hash = 2166136261U ^ salt;
  for (const char c : name) {
    hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
  }
  return static_cast<float>(hash % 1000U) / 999.0F;
}

glm::mat4 boxAt(const glm::vec3& centre, const glm::vec3& size) {
  return glm::scale(glm::translate(glm::mat4(1.0F), centre), size);
}

}  // namespace

MeshData buildVehicleBody(std::string_view name) {
  constexpr std::size_t Paint = 0;
  constexpr std::size_t Glass = 1;
  constexpr std::size_t Lights = 2;
  const MeshData box = buildBox();
  const float cabinLength = 0.38F + 0.2F * nameShare(name, 1);
  const float cabinHeight = 0.38F + 0.14F * nameShare(name, 2);
  const float cabinBack = -0.42F + 0.12F * nameShare(name, 3);

  MeshData mesh;
  // The lower body fills the bottom of the unit box, less the lamps' depth at either end; the
  // cabin sits on it toward the back.
  const float bodyHeight = 1.0F - cabinHeight;
  appendPart(mesh, box, Paint, boxAt({0.0F, -0.5F + bodyHeight * 0.5F, 0.0F}, {1.0F, bodyHeight, 0.98F}));
  const float cabinCentre = cabinBack + cabinLength * 0.5F;
  appendPart(
      mesh, box, Paint,
      boxAt({0.0F, 0.5F - cabinHeight * 0.08F, cabinCentre}, {0.86F, cabinHeight * 0.16F, cabinLength}));

  // Glass: a slightly narrower box under the roof, so it shows on every side of the cabin.
  appendPart(mesh, box, Glass,
             boxAt({0.0F, 0.5F - cabinHeight * 0.58F, cabinCentre},
                   {0.84F, cabinHeight * 0.84F, cabinLength * 0.96F}));

  // Head and tail lights, standing out of the body's ends to the edge of the unit box.
  const float lightY = -0.5F + bodyHeight * 0.7F;
  for (const float x : {-0.34F, 0.34F}) {
    appendPart(mesh, box, Lights, boxAt({x, lightY, 0.49F}, {0.2F, bodyHeight * 0.18F, 0.02F}));
    appendPart(mesh, box, Lights, boxAt({x, lightY, -0.49F}, {0.2F, bodyHeight * 0.18F, 0.02F}));
  }
  return mesh;
}

}  // namespace rw::render
