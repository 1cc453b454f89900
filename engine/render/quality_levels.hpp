#pragma once

#include <array>
#include <string_view>

namespace rw::render {

/// What one quality level asks of the renderer.
struct QualityLevel {
  std::string_view name;
  /// The 3D scene is drawn at this share of the screen's size and stretched to it; the interface
  /// is always drawn at full size.
  float renderScale = 1.0F;
  /// Multisample anti-aliasing samples (0: none).
  int antiAliasing = 0;
  /// Point and spot lights lit per pixel.
  int pixelLightCount = 4;
};

/// The game's quality levels, lowest first. Picked for Mesa's software rasteriser as much as for
/// a GPU: it shades every sample of a multisampled pixel, so anti-aliasing costs its sample count
/// in full, and only the highest level pays for it.
inline constexpr std::array<QualityLevel, 3> QualityLevels{{
    {"Low", 0.5F, 0, 1},
    {"Medium", 0.75F, 0, 2},
    {"High", 1.0F, 2, 4},
}};

/// The level `index` stands for, held within the table.
[[nodiscard]] const QualityLevel& qualityLevel(int index);

}  // namespace rw::render
