#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Closes the dialog that `handler` belongs to: time runs at full speed again and the dialog
/// object (the handler's own object) goes away at the end of the frame.
void closeDialog(rw::Component& handler);

}  // namespace ringway
