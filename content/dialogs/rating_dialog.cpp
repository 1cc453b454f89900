/*
 * Builds the rating dialog and places the system that opens it. `placeRatingSystem` gives the
 * system two things: the event list from `ratingEvents`, which pairs an event key with a count,
 * and the address of `buildRatingDialog`, so no dialog exists until that function is called.
 */
#include "content/dialogs/rating_dialog.hpp"

#include "content/dialogs/dialog_parts.hpp"
#include "game/dialogs/rating_dialogue_handler.hpp"
#include "game/dialogs/rating_system.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway::content::dialogs {

std::vector<RateEvent> ratingEvents() {
  return {
      {std::string(keys::RatingEventGameComplete), 3},
      {std::string(keys::RatingEventAnyCoinPurchase), 2},
      {std::string(keys::RatingEventMainMenuExit), 3},
  };
}

rw::GameObject& buildRatingDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& frame = dialogFrame(scene, parent, "RatingDialogue", {620.0F, 360.0F});
  rw::GameObject& root = *frame.parent().get();
  root.addComponent<RatingDialogueHandler>();
  const auto handler = RatingDialogueHandler::TypeName;
  dialogText(frame, "RatingTitle", "Enjoying Ringway?", {0.0F, 125.0F}, {560.0F, 56.0F}, 36.0F).face =
      rw::ui::TextFace::Display;
  dialogText(frame, "RatingText", "Please take a moment to rate the game. Thanks for playing!", {0.0F, 55.0F},
             {560.0F, 80.0F});
  // Rating is the dialog's main action.
  rw::ui::Button& rate = dialogButton(frame, "RateButton", "Rate Now", {0.0F, -45.0F}, handler,
                                      "RateButtonPressed", {260.0F, 60.0F});
  // The sprite is replaced after `dialogButton` has made the button, and the image is used
  // unchecked, so this relies on every such button having one.
  rate.gameObject().getComponent<rw::ui::Image>()->sprite = "ui/button_action";
  dialogButton(frame, "NotNowButton", "Not Now", {-125.0F, -125.0F}, handler, "NotNowButtonPressed");
  // The operation is bound by name, so its spelling has to stay the same as the handler's own.
  dialogButton(frame, "RemindMeLaterButton", "Remind Me Later", {125.0F, -125.0F}, handler,
               "RemindMeLatterButtonPressed");
  return root;
}

rw::GameObject& placeRatingSystem(rw::Scene& scene) {
  rw::GameObject& object = scene.create(std::string(RatingSystem::TypeName));
  auto& rating = object.addComponent<RatingSystem>();
  rating.RatingEvents = ratingEvents();
  rating.RatingDialogueTemplate = &buildRatingDialog;
  return object;
}

}  // namespace ringway::content::dialogs
