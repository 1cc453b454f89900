/*
 * Polls the shared information decision each frame and hands it to openNoticeWhenDue, which clears
 * it when the notice opens.
 */
#include "game/dialogs/information_dialogue_check.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/notice_check.hpp"

namespace ringway {

void InformationDialogueCheck::update() {
  openNoticeWhenDue(*this, AdInitializer::WillShowInformationDialogue, InformationDialogue,
                    InformationDialogueInstance);
}

}  // namespace ringway
