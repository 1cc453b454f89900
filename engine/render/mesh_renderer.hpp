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
  /// A mesh of the render world's mesh library (a loaded model, merged scenery), named by
  /// `MeshRenderer::meshName`; nothing is drawn while the library has no mesh of that name.
  Custom,
};

/// "box", "cylinder", "torus", "plane", "road-strip", "vehicle-body", "custom"; nothing for other
/// names.
[[nodiscard]] std::optional<MeshKind> meshKindFromName(std::string_view name);
[[nodiscard]] std::string_view meshKindName(MeshKind kind);

/// Draws one mesh with its materials (one per sub-mesh, slot 0 for the whole when there is one).
class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view TypeName = "MeshRenderer";

  MeshKind mesh = MeshKind::Box;
  /// Picks among meshes of the same kind (which vehicle body); empty for the plain shape.
  std::string meshName;
  /// Drawn into the sun's shadow map (at the quality levels that have one).
  bool castShadows = true;
  /// Darkened where the shadow map says the sun is hidden. Off for what should never look
  /// shadowed (the sky-lit glow of a ring gate, a billboard).
  bool receiveShadows = true;

  /// A soft dark disc under the object, drawn in place of its real shadow at the quality levels
  /// without a shadow map (vehicles, so that they never float). Radius 0: none.
  struct BlobShadow {
    /// Across the disc's middle, in world units; it fades out to `radius`.
    float radius = 0.0F;
    /// How far below the object's origin the ground lies (the disc sits just above it).
    float groundOffset = 0.0F;
    /// How dark the disc's middle is, 0 (not at all) to 1 (black).
    float darkness = 0.6F;
  };
  BlobShadow blobShadow;
};

}  // namespace rw::render
