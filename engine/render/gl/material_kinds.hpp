#pragma once

#include <string_view>

#include "engine/render/material.hpp"

namespace rw::render::gl {

/// What a material's shader name says about how it is drawn.
[[nodiscard]] bool isUnlit(const Material& material);
/// Blended over what is behind it, drawn after every opaque surface and casting no shadow.
[[nodiscard]] bool isTransparent(const Material& material);

}  // namespace rw::render::gl
