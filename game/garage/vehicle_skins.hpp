#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <string_view>

namespace ringway {

/// A skin pattern of the garage: a band in its own colour over the vehicle's paint. Pattern 0 is
/// the plain paint every vehicle comes with.
struct SkinPattern {
  std::string_view name;
  glm::vec3 rgb;
};

/// A police-light set on the roof: two lamps that blink in turn. Set 0 is no lights at all.
struct PoliceLightSet {
  std::string_view name;
  glm::vec3 left;
  glm::vec3 right;
};

/// A number-plate colour scheme: the plate, its letters and the frame around them.
struct PlateStyle {
  std::string_view name;
  glm::vec3 background;
  glm::vec3 ink;
  glm::vec3 border;
};

/// A seat covering, seen through the cabin glass.
struct SeatTexture {
  std::string_view name;
  glm::vec3 rgb;
};

/// Indexed by the number stored under "Pattern" + n.
[[nodiscard]] std::span<const SkinPattern> skinPatterns();
/// Indexed by the number stored under "Seat" + n (the key the driving level reads for the lights).
[[nodiscard]] std::span<const PoliceLightSet> policeLightSets();

/// Indexed by the number stored under "PlateStyle" + n. Style 0 is the plate every vehicle comes with.
[[nodiscard]] std::span<const PlateStyle> plateStyles();
/// Indexed by the number stored under "SeatTexture" + n. Covering 0 is every vehicle's own.
[[nodiscard]] std::span<const SeatTexture> seatTextures();

/// The material a pattern's band is drawn with in play: one per pattern, shared by every vehicle.
[[nodiscard]] std::string patternMaterialName(const SkinPattern& pattern);
/// The same for a seat covering.
[[nodiscard]] std::string seatMaterialName(const SeatTexture& seat);

}  // namespace ringway
