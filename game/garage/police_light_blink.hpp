#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace ringway {

/// Blinks the lamps of a police-light set on a vehicle in turn: one lamp lit at a time, each for
/// `Interval` seconds of game time, so the lights stop with the game when it pauses.
class PoliceLightBlink : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PoliceLightBlink";

  /// Each lamp's own material; its emission colour is the lamp's colour.
  std::vector<rw::render::MaterialRef> Lamps;
  float Interval = 0.35F;
  float LitStrength = 2.5F;

  void update() override;
  /// The lamp lit at game time `seconds`.
  [[nodiscard]] std::size_t litLamp(double seconds) const;
};

}  // namespace ringway
