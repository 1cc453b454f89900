/*
 * Turns game time into a lamp index on each update and lights that lamp alone.
 */
#include "game/garage/police_light_blink.hpp"

#include <cmath>

#include "engine/core/engine.hpp"

namespace ringway {

std::size_t PoliceLightBlink::litLamp(double seconds) const {
  if (Lamps.empty() || Interval <= 0.0F) {
    return 0;
  }
  // With two lamps at 0.35 s, time 0.8 falls in step 2, so lamp 0 is lit again.
  const auto step = static_cast<std::size_t>(std::floor(std::max(seconds, 0.0) / Interval));
  return step % Lamps.size();
}

void PoliceLightBlink::update() {
  const std::size_t lit = litLamp(engine().time().time);
  for (std::size_t i = 0; i < Lamps.size(); ++i) {
    if (const rw::render::MaterialRef& lamp = Lamps[i]) {
      // Writes the same emission colour back and changes just the strength, so a dark lamp keeps
      // its colour for its next turn.
      lamp->setEmission(lamp->emissionColor(), i == lit ? LitStrength : 0.0F);
    }
  }
}

}  // namespace ringway
