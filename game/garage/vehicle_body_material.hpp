#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/material.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// The finish values of the paint shop, in the material property "_GlossMapScale".
inline constexpr std::string_view GlossProperty = "_GlossMapScale";
inline constexpr float GlossFinish = 0.724F;
inline constexpr float MatteFinish = 0.192F;

/// The shared body material of vehicle `vehicle`, under `bodyMaterialName` (the one the driving
/// level draws with, so the garage's paint reaches play). Made on first use in the run's material library
/// and painted then with the vehicle's stored colour ("Color" + n) from `palette` in gloss; a
/// stored colour outside the palette paints colour 0 (logged). Without a render world the
/// material is made but not shared.
rw::render::MaterialRef vehicleBodyMaterial(rw::Engine& engine, int vehicle,
                                            const std::vector<glm::vec4>& palette);

}  // namespace ringway
