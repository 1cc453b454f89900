/*
 * Fills the update notice with the text held by `AdInitializer` when it starts, and closes it from
 * either button; the update button first runs `RateUsButtonPress`.
 */
#include "game/dialogs/update_dialogue_handler.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/close_dialog.hpp"

namespace ringway {

void UpdateDialogueHandler::describe(rw::TypeBuilder<UpdateDialogueHandler>& type) {
  type.op("UpdateButtonPress", &UpdateDialogueHandler::UpdateButtonPress)
      .op("NotNowButtonPressed", &UpdateDialogueHandler::NotNowButtonPressed)
      .op("Done", &UpdateDialogueHandler::Done);
}

void UpdateDialogueHandler::start() {
  if (rw::ui::Text* text = UpdateText.get()) {
    // Copied once: a text that changes later does not reach a notice already open.
    text->text = AdInitializer::UpdateDialogueText;
  }
}

void UpdateDialogueHandler::UpdateButtonPress() {
  AdInitializer::RateUsButtonPress(engine());
  Done();
}

void UpdateDialogueHandler::NotNowButtonPressed() {
  Done();
}

void UpdateDialogueHandler::Done() {
  closeDialog(*this);
}

}  // namespace ringway
