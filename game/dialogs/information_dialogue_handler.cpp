/*
 * Fills the information notice from the ad controller's shared state when it starts, and closes it
 * through closeDialog when the player is done.
 */
#include "game/dialogs/information_dialogue_handler.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/close_dialog.hpp"

namespace ringway {

void InformationDialogueHandler::describe(rw::TypeBuilder<InformationDialogueHandler>& type) {
  type.op("DoneInformation", &InformationDialogueHandler::DoneInformation);
}

void InformationDialogueHandler::start() {
  // Either label may be missing from the dialog; the other is still filled.
  if (rw::ui::Text* text = Text.get()) {
    text->text = AdInitializer::InformationDialogueText;
  }
  if (rw::ui::Text* heading = Heading.get()) {
    heading->text = AdInitializer::InformationDialogueHeading;
  }
}

void InformationDialogueHandler::DoneInformation() {
  closeDialog(*this);
}

}  // namespace ringway
