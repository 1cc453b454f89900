#pragma once

#include <vector>

#include "engine/core/scene_manager.hpp"

namespace ringway::content {

/// The main menu ("MainMenu"): the hub with its settings, garage and shops, vehicle selection,
/// company profile, daily reward and exit dialogs. Built in several steps so that the loading
/// screen shows progress.
std::vector<rw::SceneBuildStep> mainMenuSteps();

/// The level selection ("LevelSelection"): 50 level buttons in the configured style group, the
/// mode cards, and the play, back and products buttons.
std::vector<rw::SceneBuildStep> levelSelectionSteps();

}  // namespace ringway::content
