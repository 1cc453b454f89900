#pragma once

#include "engine/render/gl/scene_drawer.hpp"

namespace ringway::window {

/// How the game's shapes look when their scene gives them no material: grass, sand, snow and
/// asphalt ground, wet and dry road, red barriers, golden rings, dark tyres, blue nitro cans, and
/// vehicle bodies with red paint, tinted glass and lit lamps. One shared material per look.
[[nodiscard]] rw::render::gl::FallbackMaterial defaultLooks();

}  // namespace ringway::window
