#pragma once

#include <vector>

#include "engine/core/handle.hpp"

namespace ringway {

/// Activates or deactivates every object of `objects` that still exists; unset and destroyed
/// entries are skipped.
void setAllActive(const std::vector<rw::ObjectHandle>& objects, bool active);

/// Activates or deactivates `object` when it still exists: the scripts' fields are editor
/// references that a layout may leave unset, and a destroyed object reads as unset.
void setActive(const rw::ObjectHandle& object, bool active);

}  // namespace ringway
