#pragma once

#include <vector>

#include "engine/core/scene.hpp"
#include "game/dialogs/rate_event.hpp"

namespace ringway::content::dialogs {

/// The game events that open the rating dialog, with how many reports open it: a few won
/// levels, a couple of purchases with coins, or a few visits to the main menu's exit dialog.
std::vector<RateEvent> ratingEvents();

/// The rating dialog template: "RatingDialogue" with `RatingDialogueHandler` and the buttons
/// "RateButton", "NotNowButton" and "RemindMeLaterButton".
rw::GameObject& buildRatingDialog(rw::Scene& scene, rw::GameObject* parent);

/// Places the rating system ("RatingSystem", with `ratingEvents` and the dialog template). The
/// first one of a run stays across scenes; one placed in a later scene removes itself.
rw::GameObject& placeRatingSystem(rw::Scene& scene);

}  // namespace ringway::content::dialogs
