#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content::menu {

/// The level selection's small effects: the mode cards slide up as the screen opens, a pulsing
/// hint by the Play button after a moment, and a hint under the cards while every paid mode is
/// still locked. Runs after the screen is built.
void placeSelectionEffects(rw::Scene& scene);

}  // namespace ringway::content::menu
