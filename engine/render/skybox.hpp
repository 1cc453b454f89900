#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace rw::render {

/// A camera's own sky: while enabled on the camera's object, a camera that clears to the sky
/// draws this material instead of the scene's sky material (none: the camera's clear colour).
class Skybox : public Component {
 public:
  static constexpr std::string_view TypeName = "Skybox";

  MaterialRef material;
};

}  // namespace rw::render
