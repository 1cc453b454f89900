/*
 * Sorts materials by their shader's name, with case mattering: lighting goes by how the name
 * begins, blending by a word anywhere in it or else by a float property.
 */
#include "engine/render/gl/material_kinds.hpp"

namespace rw::render::gl {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool isUnlit(const Material& material) {
  const std::string_view shader = material.shader();
  return startsWith(shader, "Unlit") || startsWith(shader, "Sprites") || startsWith(shader, "UI") ||
         startsWith(shader, "Particles");
}

// Both answers can hold at once: "Sprites/Default" is unlit and transparent.
bool isTransparent(const Material& material) {
  const std::string_view shader = material.shader();
  for (const std::string_view word : {"Transparent", "Fade", "Sprites", "Particles", "Additive"}) {
    if (shader.find(word) != std::string_view::npos) {
      return true;
    }
  }
  // The standard shader's rendering mode: 2 fade, 3 transparent.
  return material.hasFloat("_Mode") && material.getFloat("_Mode") >= 2.0F;
}

}  // namespace rw::render::gl
