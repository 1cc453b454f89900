/*
 * Shows the privacy text taken from the ad controller's shared state at start. Both buttons close
 * the notice through Done; the privacy button first passes the press to the ad controller.
 */
#include "game/dialogs/privacy_policy_handler.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/close_dialog.hpp"

namespace ringway {

void PrivacyPolicyHandler::describe(rw::TypeBuilder<PrivacyPolicyHandler>& type) {
  type.op("PrivacyButtonPress", &PrivacyPolicyHandler::PrivacyButtonPress)
      .op("Done", &PrivacyPolicyHandler::Done);
}

void PrivacyPolicyHandler::start() {
  if (rw::ui::Text* text = Text.get()) {
    text->text = AdInitializer::PrivacyDialogueText;
  }
}

void PrivacyPolicyHandler::PrivacyButtonPress() {
  AdInitializer::PrivacyPolicyButtonPress(engine());
  Done();
}

void PrivacyPolicyHandler::Done() {
  closeDialog(*this);
}

}  // namespace ringway
