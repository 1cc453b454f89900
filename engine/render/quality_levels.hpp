#pragma once

#include <array>
#include <string_view>

namespace rw {
class Engine;
}

namespace rw::render {

/// What one quality level asks of the renderer.
struct QualityLevel {
  std::string_view name;
  /// The 3D scene is drawn at this share of the screen's size and stretched to it; the interface
  /// is always drawn at full size. At 1 the scene is drawn straight into the window.
  float renderScale = 1.0F;
  /// Multisample anti-aliasing samples (0: none).
  int antiAliasing = 0;
  /// Edges smoothed by a pass over the finished scene image (fast approximate anti-aliasing).
  bool smoothEdges = false;
  /// Point and spot lights lit per pixel.
  int pixelLightCount = 4;
  /// Width and height of the sun's shadow map; 0 for none (blob shadows are drawn instead).
  int shadowMapSize = 0;
  /// How far from the camera real shadows reach, in world units.
  float shadowDistance = 40.0F;
  /// Planar and cube map reflections are drawn (without them glossy paint shows its sky colour).
  bool reflections = false;
  /// Share of the scenery a level places, 0 to 1 (see `sceneryDensity`).
  float sceneryDensity = 1.0F;
  /// Shadow edges softened by filtering the map's comparisons (four taps a pixel instead of one).
  bool softShadows = false;
  /// Share of the size a planar reflection asks for that its picture is drawn at, 0 to 1 (a
  /// mirror on a floor or wet road is seen blurred by the surface anyway).
  float reflectionScale = 1.0F;
  /// Glossy surfaces without a cube map of their own take the nearest reflection probe's. On the
  /// software rasteriser sampling a cube map drawn in the same frame across many surfaces stalls
  /// its threads: the showroom's probe took the menu from 10 to 25 ms at Medium.
  bool probeReflections = false;
};

/// The game's quality levels, lowest first, chosen by what they cost on Mesa's software
/// rasteriser (the slowest machine the game runs on), where every shaded pixel counts:
/// - Low stretches a scene of half the size and draws no shadow map or reflections. Measured on
///   one rasteriser thread, a level frame costs 19 ms at half size, 26 ms at three quarters
///   (where the stretch costs nearly what it saves) and far more at full size;
/// - Medium draws at full size straight into the window, with a shadow map and reflections, its
///   planar mirrors at half the size they ask for;
/// - Medium's shadow map is read with one hard comparison a pixel: the sun's lookup was the
///   dearest part of a lit pixel;
/// - High adds a larger, softer (filtered) shadow map reaching further, edge smoothing and all the scenery.
///   Its anti-aliasing is one pass over the finished image rather than multisampling, which the
///   rasteriser pays for in full on every sample (4x tripled a level's frame time).
inline constexpr std::array<QualityLevel, 3> QualityLevels{{
    {"Low", 0.5F, 0, false, 1, 0, 0.0F, false, 0.45F, false, 0.0F, false},
    {"Medium", 1.0F, 0, false, 2, 1024, 30.0F, true, 0.75F, false, 0.5F, false},
    {"High", 1.0F, 0, true, 4, 2048, 50.0F, true, 1.0F, true, 1.0F, true},
}};

/// The level `index` stands for, held within the table.
[[nodiscard]] const QualityLevel& qualityLevel(int index);
/// The level the engine's platform is set to.
[[nodiscard]] const QualityLevel& currentQuality(Engine& engine);
/// Share of the scenery (trees, rocks, fences) a level should place at the current quality level,
/// 0 to 1: content that scatters scenery keeps each object when its own stable random draw is
/// below this, so a lower level shows a subset of a higher one's objects.
[[nodiscard]] float sceneryDensity(Engine& engine);

}  // namespace rw::render
