#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content::menu {

/// The settings screen's read-outs: the value of each volume slider above it, written each time
/// the settings open.
void placeVolumeReadOuts(rw::Scene& scene);

}  // namespace ringway::content::menu
