/*
 * Creates one object carrying a `DialogQueue` and hands it the dialog names.
 */
#include "content/dialog_turns.hpp"

#include "game/dialogs/dialog_queue.hpp"

namespace ringway::content {

void addDialogTurns(rw::Scene& scene) {
  auto& queue = scene.create("DialogQueue").addComponent<DialogQueue>();
  // Entries repeat the root names the builders pass to `dialogFrame`, such as "RatingDialogue";
  // keep both spellings equal.
  queue.Dialogs = {
      "ExitDialogue",          "RatingDialogue",      "UpdateDialogue",
      "PrivacyDialogue",       "InformationDialogue", "DailyRewardDialogue",
      "PurchaseConfirmDialog", "PurchaseDoneDialog",  "FreeCoinsDialog",
      "RateUsDialogue",        "InfoPanel",
  };
}

}  // namespace ringway::content
