#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content {

/// Adds the scene's `DialogQueue`, naming the dialogs and pop-up panels of the main menu and the
/// driving level that must never be shown together.
void addDialogTurns(rw::Scene& scene);

}  // namespace ringway::content
