#pragma once

#include <vector>

#include "game/shell/back_steps.hpp"

namespace ringway::content {

/// What the main menu's back key closes, topmost first: dialogs over panels, pickers over the
/// editor, shop menus over the garage. Panels are named as the main menu scene builds them.
[[nodiscard]] std::vector<BackStep> mainMenuBackSteps();

}  // namespace ringway::content
