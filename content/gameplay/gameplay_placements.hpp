#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content::gameplay {

/// The task levels' smaller parts, placed once the interface, the levels and the vehicles are
/// built: a fall catcher under each level and its second checkpoint's marker, the level-complete
/// screen's parts (interface and timer hidden, time stopped, a drag camera around the vehicle), the photo
/// key, and the vehicles' stored paint.
void placeGameplayParts(rw::Scene& scene);

}  // namespace ringway::content::gameplay
