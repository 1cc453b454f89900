#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.hpp"

namespace rw::render {

/// The shapes the renderer knows how to build. Sizes come from the object's scale.
enum class MeshKind : std::uint8_t {
  Box,
  Cylinder,
  Torus,
  Plane,
  /// A flat strip along the object's forward axis (road pieces).
  RoadStrip,
  /// A vehicle's body; `MeshRenderer::meshName` says which.
  VehicleBody,
};

/// "box", "cylinder", "torus", "plane", "road-strip", "vehicle-body"; nothing for other names.
[[nodiscard]] std::optional<MeshKind> meshKindFromName(std::string_view name);
[[nodiscard]] std::string_view meshKindName(MeshKind kind);

/// Draws one mesh with its materials (one per sub-mesh, slot 0 for the whole when there is one).
class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view TypeName = "MeshRenderer";

  MeshKind mesh = MeshKind::Box;
  /// Picks among meshes of the same kind (which vehicle body); empty for the plain shape.
  std::string meshName;
  bool castShadows = true;
};

}  // namespace rw::render
