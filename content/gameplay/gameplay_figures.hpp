#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content::gameplay {

/// Hands the level-complete screen's `characterDanceOnCompletion` the dancer beside each vehicle,
/// in the vehicles' order, so the screen shows the one of the vehicle in play. Runs once both
/// the vehicles and the screen's parts are built.
void placeDancers(rw::Scene& scene);

}  // namespace ringway::content::gameplay
