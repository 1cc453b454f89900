#pragma once

#include <cstdint>

namespace rw::physics {

/// A set of object layers, bit n standing for layer n (`GameObject::layer()`), as line casts take it.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = 0xFFFFFFFFU;

/// The mask holding only `layer`; empty for a layer outside 0..31.
constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < 32 ? (LayerMask{1} << static_cast<unsigned>(layer)) : LayerMask{0};
}

/// Whether line casts report triggers.
enum class TriggerQuery : std::uint8_t { Ignore, Hit };

}  // namespace rw::physics
