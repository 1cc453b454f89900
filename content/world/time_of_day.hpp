#pragma once

#include <string_view>

#include "engine/render/environment.hpp"
#include "engine/render/material.hpp"

namespace ringway::content {

/// The light of a level, by the name its level data gives ("morning", "noon", "afternoon",
/// "evening", "overcast"); any other name is lit as noon.
[[nodiscard]] rw::render::Environment timeOfDay(std::string_view name);

/// Whether `name` is one of the names `timeOfDay` knows.
[[nodiscard]] bool knownTimeOfDay(std::string_view name);

/// A new sky material showing the sky picture of the time of day `name` (noon's for an unknown
/// name); its horizon is the colour `timeOfDay(name)` gives the fog.
[[nodiscard]] rw::render::MaterialRef timeOfDaySky(std::string_view name);

/// The sky pictures under assets/textures/ (made by tools/make_textures.py).
inline constexpr std::string_view ClearSky = "sky_clear";
inline constexpr std::string_view HazySky = "sky_hazy";
inline constexpr std::string_view DuskSky = "sky_dusk";
inline constexpr std::string_view NightSky = "sky_night";
inline constexpr std::string_view OvercastSky = "sky_overcast";

/// A new sky material showing the sky picture `picture` (one of the names above), turned by its
/// "_Rotation" (degrees).
[[nodiscard]] rw::render::MaterialRef skyMaterial(std::string_view picture);

}  // namespace ringway::content
