#pragma once

#include <string_view>

namespace rw::render::gl::shaders {

/// Attribute locations shared by every mesh program.
inline constexpr unsigned PositionAttribute = 0;
inline constexpr unsigned NormalAttribute = 1;
inline constexpr unsigned UvAttribute = 2;

/// Most point and spot lights one draw takes.
inline constexpr int MaxPointLights = 4;
/// Most directional lights one draw takes.
inline constexpr int MaxDirectionalLights = 2;

/// The version line every program starts with; the surface programs put their variant's
/// definitions after it.
inline constexpr std::string_view Version = "#version 330 core\n";
/// Surfaces (lit and unlit share it).
extern const std::string_view SurfaceVertex;
/// Lit surfaces: diffuse and a gloss-driven highlight, an optional cube map reflection and an
/// optional planar reflection texture, distance fog.
extern const std::string_view LitFragment;
/// Colour times main texture, no lighting.
extern const std::string_view UnlitFragment;
/// The sky behind everything, from a full-screen triangle.
extern const std::string_view SkyVertex;
extern const std::string_view SkyFragment;
/// Copies the scene image onto the screen, stretched with bilinear filtering.
extern const std::string_view CompositeVertex;
extern const std::string_view CompositeFragment;
/// The scene image onto the screen through the screen effects (blur, then grey), or with its
/// edges smoothed when SMOOTH_EDGES is defined; put after `Version`.
extern const std::string_view PostFragment;
/// Depth only, for the shadow map.
extern const std::string_view DepthVertex;
extern const std::string_view DepthFragment;
/// A soft dark disc multiplied onto the ground (blob shadows; drawn with the surface vertex
/// program on a plane).
extern const std::string_view BlobFragment;
/// The interface's triangles.
extern const std::string_view OverlayVertex;
extern const std::string_view OverlayFragment;

}  // namespace rw::render::gl::shaders
