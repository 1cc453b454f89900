#pragma once

#include <vector>

#include "engine/render/material.hpp"

namespace ringway {

/// The paintable body materials of one vehicle. They are shared render materials: a colour set on
/// them shows on every object that uses them, the vehicle in the driving level included, for the
/// rest of the run.
struct VehicleMaterials {
  std::vector<rw::render::MaterialRef> bodyMaterials;
};

}  // namespace ringway
