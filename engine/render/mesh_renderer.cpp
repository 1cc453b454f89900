/*
 * Converts mesh kinds to text names and back by searching one shared table, so both directions
 * agree.
 */
#include "engine/render/mesh_renderer.hpp"

#include <array>
#include <utility>

namespace rw::render {

namespace {
// A new kind needs a row here and a larger array size, or neither lookup finds it.
constexpr std::array<std::pair<std::string_view, MeshKind>, 7> Names{{
    {"box", MeshKind::Box},
    {"cylinder", MeshKind::Cylinder},
    {"torus", MeshKind::Torus},
    {"plane", MeshKind::Plane},
    {"road-strip", MeshKind::RoadStrip},
    {"vehicle-body", MeshKind::VehicleBody},
    {"custom", MeshKind::Custom},
}};
}  // namespace

// The match is exact, including case.
std::optional<MeshKind> meshKindFromName(std::string_view name) {
  for (const auto& [text, kind] : Names) {
    if (text == name) {
      return kind;
    }
  }
  return std::nullopt;
}

std::string_view meshKindName(MeshKind kind) {
  for (const auto& [text, value] : Names) {
    if (value == kind) {
      return text;
    }
  }
  return {};
}

}  // namespace rw::render
