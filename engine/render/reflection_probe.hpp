#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"

namespace rw::render {

enum class ReflectionProbeMode : std::uint8_t { Baked, Realtime, Custom };

/// Where glossy surfaces without a cube map of their own take their reflections from: the
/// renderer uses the cube map of the nearest enabled probe that has one. Data only.
class ReflectionProbe : public Component {
 public:
  static constexpr std::string_view TypeName = "ReflectionProbe";

  ReflectionProbeMode mode = ReflectionProbeMode::Baked;
  bool boxProjection = false;
  /// Face size in pixels.
  int resolution = 128;
  /// The name of the cube map render texture the probe hands out; empty for none.
  std::string customTexture;
};

}  // namespace rw::render
